/*
 * Stands in for a consent service with answers held in public fields that a test sets directly.
 * Its start is modelled as a single result: `Initialize` may deliver it at once, or the test calls
 * `Finish` later, and callbacks given to `WhenReady` wait in between. The three events are owned
 * here and handed out by reference, so a test raises them on the fake to signal the module.
 */
#pragma once

#include "framework/module/InitializationResult.h"
#include "services/consent/IDataUsageConsentService.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace services::testing_consent {

/// A consent-platform service whose answers the test sets; it counts the forms it was asked to
/// show and reports its start when the test says so.
class FakeConsentService : public IDataUsageConsentService {
public:
    struct Config : IDataUsageConsentServiceConfig {};

    // Read by `Ready` but separate from `result_`: setting it by hand does not release callbacks
    // waiting in `WhenReady`.
    bool ready = false;
    bool consentRequired = false;
    bool shouldCollect = false;
    std::optional<Area> area;
    std::optional<std::map<std::string, bool>> consentMap;
    std::string tcString;
    std::string acString;
    std::string countryCode = "DE";
    std::string regionCode = "BE";
    int initializeCalls = 0;
    int basicFormsShown = 0;
    int advancedFormsShown = 0;
    /// When set, `Initialize` answers at once with it.
    std::optional<framework::InitializationResult> startResult;

    // Stores the result before calling anyone and moves the waiting list out first. A callback
    // that calls `WhenReady` again is therefore answered at once and does not grow the list being
    // walked. Results other than `Initialized` leave `ready` false but still reach the callbacks.
    void Finish(framework::InitializationResult result) {
        result_ = result;
        ready = result == framework::InitializationResult::Initialized;
        auto waiting = std::move(waiting_);
        for (auto& callback : waiting) callback(result);
    }

    bool Ready() const override { return ready; }
    const IDataUsageConsentServiceConfig& ServiceConfig() const override { return config_; }
    bool IsConsentRequiredInThisLocation() const override { return consentRequired; }
    bool ShouldCollectConsent() const override { return shouldCollect; }
    framework::ConcurrentEvent<>& BasicConsentFormClosed() override { return basicClosed_; }
    framework::ConcurrentEvent<>& AdvancedConsentFormClosed() override { return advancedClosed_; }
    framework::ConcurrentEvent<>& ConsentUpdated() override { return updated_; }
    std::optional<Area> CurrentArea() const override { return area; }
    std::optional<std::map<std::string, bool>> ConsentMap() const override { return consentMap; }
    std::string TCString() const override { return tcString; }
    std::string ACString() const override { return acString; }
    std::string CountryCode() const override { return countryCode; }
    std::string RegionCode() const override { return regionCode; }
    // Before `Finish` the callback is queued; afterwards it runs immediately, inside this call.
    void WhenReady(std::function<void(framework::InitializationResult)> callback) override {
        if (result_)
            callback(*result_);
        else
            waiting_.push_back(std::move(callback));
    }
    // Without `startResult` the call is merely counted and the service stays pending until the
    // test calls `Finish`.
    void Initialize() override {
        ++initializeCalls;
        if (startResult) Finish(*startResult);
    }
    void ShowBasicConsentForm() override { ++basicFormsShown; }
    void ShowAdvancedConsentForm() override { ++advancedFormsShown; }
    void LogTCFData() override {}
    void LogACData() override {}

private:
    Config config_;
    framework::ConcurrentEvent<> basicClosed_;
    framework::ConcurrentEvent<> advancedClosed_;
    framework::ConcurrentEvent<> updated_;
    // Empty means that the start has not been reported yet, which differs from a reported failure.
    std::optional<framework::InitializationResult> result_;
    std::vector<std::function<void(framework::InitializationResult)>> waiting_;
};

} // namespace services::testing_consent
