#pragma once

#include "framework/module/InitializationResult.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/privacy/PrivacyPolicy.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/services/consent/FakeConsentService.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace services::testing_analytics {

/// A fresh framework with the analytics settings the test writes, and the log lines of one
/// logger at a time.
class AnalyticsTest : public framework_testing::FrameworkTest {
protected:
    /// Writes "Config/PellmorConfig" with `changes` over an enabled module.
    void WritePellmorConfig(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json config{{"Enabled", true}};
        config.update(changes);
        WriteResource("Config/PellmorConfig", config);
    }

    /// The lines of `logger` since the last `TakeLines` for it, as "<letter>|<message>" without
    /// the app suffix.
    std::vector<std::string> TakeLines(const std::string& logger) {
        const auto journal = Journal(logger);
        std::vector<std::string> lines;
        for (std::size_t i = seen_[logger]; i < journal.size(); ++i)
            lines.push_back(journal[i].substr(0, journal[i].rfind("\n[")));
        seen_[logger] = journal.size();
        return lines;
    }

    /// Registers a consent platform that requires consent and answers from `answers` and
    /// `tcString`, and starts the consent module, which copies them (it stays starting).
    void UseConsentAnswers(std::map<std::string, bool> answers, std::string tcString = {},
                           std::optional<Area> area = std::nullopt) {
        consentPlatform.consentRequired = true;
        consentPlatform.consentMap = std::move(answers);
        consentPlatform.tcString = std::move(tcString);
        consentPlatform.area = area;
        DataUsageConsentManager::RegisterService(consentPlatform);
        WriteResource("Config/DataUsageConsentConfig", nlohmann::json::object());
        PrivacyPolicy::Instance().Initialize();
        DataUsageConsentManager::Instance().Initialize();
        consentPlatform.ConsentUpdated().Raise();
    }

    testing_consent::FakeConsentService consentPlatform;

private:
    std::map<std::string, std::size_t> seen_;
};

/// An analytics service whose start the test answers; it records the custom events it was sent.
class FakeAnalyticsService : public virtual IAnalyticsService {
public:
    int initializeCalls = 0;
    std::vector<std::string> sent;

    void Answer(framework::InitializationResult result) {
        result_ = result;
        auto waiting = std::move(waiting_);
        for (auto& callback : waiting) callback(result);
    }

    void Initialize() override { ++initializeCalls; }
    void SendCustom(const std::string& eventName,
                    const std::optional<AnalyticsParameters>&) override {
        sent.push_back(eventName);
    }
    bool Ready() const override { return result_ == framework::InitializationResult::Initialized; }
    void WhenReady(std::function<void(framework::InitializationResult)> callback) override {
        if (result_)
            callback(*result_);
        else
            waiting_.push_back(std::move(callback));
    }

private:
    std::optional<framework::InitializationResult> result_;
    std::vector<std::function<void(framework::InitializationResult)>> waiting_;
};

} // namespace services::testing_analytics
