// Stands in for the consent module with the least its callers need for now.
#pragma once

#include "engine/util/Event.h"
#include "framework/debug/ModuleDebugger.h"
#include "framework/log/LogManager.h"
#include "framework/module/Module.h"
#include "services/consent/UserResponse.h"

#include <memory>
#include <string>

namespace services {

/// Read from "Config/DataUsageConsentManagerConfig"; none is shipped yet.
struct DataUsageConsentManagerConfig : framework::ModuleConfig {
    bool IsEnabled = true;

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return false; }

    static void DescribeFields(engine::FieldList<DataUsageConsentManagerConfig>& list) {
        ModuleConfig::DescribeFields(list);
        list.Add("Enabled", &DataUsageConsentManagerConfig::IsEnabled);
    }
};

class DataUsageConsentManager;

class DataUsageConsentManagerDebugger
    : public framework::ModuleDebugger<DataUsageConsentManagerDebugger, DataUsageConsentManager,
                                       DataUsageConsentManagerConfig> {
protected:
    void InitializeOptionalParameters() override {}
};

/// The data-usage consent module. No consent platform is registered yet, so every vendor's
/// consent answers `Yes`, consent is not required anywhere and the region is `Safe`.
class DataUsageConsentManager
    : public framework::Module<DataUsageConsentManager, DataUsageConsentManagerConfig,
                               DataUsageConsentManagerDebugger> {
public:
    using Module::Initialize;

    /// `Yes`: no consent platform is registered.
    UserResponse GetConsent(const std::string& templateId) const;
    Area CurrentArea() const { return Area::Safe; }
    static bool IsConsentRequiredInThisLocationFromCmp() { return false; }
    /// Nothing: no consent service is registered.
    static void ShowAdvancedConsentForm() {}
    /// Raised after new consents arrived; nothing raises it yet.
    static engine::Event<>& ConsentUpdated();

    const framework::ILog& Logger() const override;

protected:
    void Initialize(SetResult setResult) override;

private:
    std::shared_ptr<framework::Logger> logger_ =
        framework::LogManager::GetLogger("DataUsageConsentManager");
};

} // namespace services
