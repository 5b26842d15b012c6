/*
 * Simulates the Adjust SDK: calls are traced and kept in a shared state that the accessors expose,
 * and the scenario's adjust section decides what is answered. InitSdk stores the configuration and
 * schedules the attribution and the deferred link, and TrackEvent schedules a success or failure
 * report. Attribution requests wait in the state until DeliverAttribution brings a result. Its
 * callbacks run after the state's lock is released, so they may call back into this class.
 */
#include "sdk/adjust/Adjust.h"

#include "engine/routine/Scheduler.h"
#include "sdk/Scenario.h"
#include "sdk/SdkTrace.h"

#include <mutex>
#include <thread>

namespace sdk {

namespace adjust {

constexpr const char* kSection = "adjust";

struct AdjustState {
    std::vector<std::string> calls;
    std::optional<AdjustConfig> config;
    std::vector<AdjustEvent> events;
    std::vector<AdjustAdRevenue> adRevenues;
    std::vector<bool> measurementConsents;
    std::vector<AdjustThirdPartySharing> sharings;
    // Empty until the first delivery; this decides whether GetAttribution answers or queues its
    // callback.
    std::optional<AdjustAttribution> attribution;
    // Callbacks that asked before an attribution was known; the next delivery takes them all.
    std::vector<std::function<void(const AdjustAttribution&)>> attributionRequests;
};

/// Guards the state: attribution may arrive on another thread.
std::recursive_mutex& Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

AdjustState& State() {
    static AdjustState state;
    return state;
}

void Record(std::string call) {
    // The trace goes out before the lock is taken, so the sink does not run under it. RecordLine
    // turns "trackEvent abc" into the method trackEvent with the argument abc.
    SdkTrace::RecordLine("Adjust", call);
    std::lock_guard lock(Mutex());
    State().calls.push_back(std::move(call));
}

/// Runs `action` on a thread of its own and waits for it, so the caller sees its effects.
void OnOtherThread(const std::function<void()>& action) {
    // The caller must not hold Mutex() here: an action that takes it on the new thread would wait
    // for a caller that is itself waiting in join.
    std::thread(action).join();
}

void ReportTracking(const AdjustEvent& event) {
    // The outcome is fixed when the event is tracked, but the configuration is looked up when the
    // scheduled call runs. A scenario changed in between has no effect on this event, while a
    // Reset in between silences its report.
    const bool fails = Scenario::Flag(kSection, "eventsFail", false);
    engine::Scheduler::Current().CallAfter(0.0, [token = event.eventToken, fails] {
        std::optional<AdjustConfig> config;
        {
            std::lock_guard lock(Mutex());
            // The copy lets the callback run without the lock, and keeps the running callback
            // alive even if it calls Reset or InitSdk.
            config = State().config;
        }
        if (!config) return;
        if (fails && config->eventFailure) {
            AdjustEventFailure failure;
            failure.message = "Event failed";
            failure.eventToken = token;
            failure.willRetry = true;
            config->eventFailure(failure);
        } else if (!fails && config->eventSuccess) {
            AdjustEventSuccess success;
            success.message = "Event tracked";
            success.eventToken = token;
            config->eventSuccess(success);
        }
    });
}

} // namespace adjust

void Adjust::InitSdk(AdjustConfig config) {
    // This has to come before the configuration is moved into the state, because it still reads
    // the app token.
    adjust::Record("initSdk " + config.appToken);
    {
        std::lock_guard lock(adjust::Mutex());
        adjust::State().config = std::move(config);
    }
    const auto& section = Scenario::Section(adjust::kSection);
    if (auto it = section.find("attribution"); it != section.end()) {
        auto attribution = AdjustAttribution::FromJson(*it);
        const bool otherThread =
            Scenario::Flag(adjust::kSection, "attributionOnOtherThread", false);
        // The attribution and the flag are captured by value, since the section reference may no
        // longer hold once the delay is over.
        engine::Scheduler::Current().CallAfter(
            Scenario::Number(adjust::kSection, "attributionSeconds", 1.0),
            [attribution, otherThread] { DeliverAttribution(attribution, otherThread); });
    }
    if (auto it = section.find("deferredDeeplink"); it != section.end() && it->is_string()) {
        // The configuration is looked up when the delay ends, so the link goes to the callback set
        // at that time and is dropped if there is none.
        engine::Scheduler::Current().CallAfter(
            Scenario::Number(adjust::kSection, "deferredDeeplinkSeconds", 1.0),
            [link = it->get<std::string>()] {
                auto& initialized = adjust::State().config;
                if (initialized && initialized->deferredDeeplink)
                    initialized->deferredDeeplink(link);
            });
    }
}

void Adjust::TrackEvent(const AdjustEvent& event) {
    adjust::Record("trackEvent " + event.eventToken);
    {
        std::lock_guard lock(adjust::Mutex());
        adjust::State().events.push_back(event);
    }
    adjust::ReportTracking(event);
}

void Adjust::TrackAdRevenue(const AdjustAdRevenue& adRevenue) {
    adjust::Record("trackAdRevenue " + adRevenue.source);
    std::lock_guard lock(adjust::Mutex());
    adjust::State().adRevenues.push_back(adRevenue);
}

void Adjust::TrackMeasurementConsent(bool enabled) {
    adjust::Record(std::string("trackMeasurementConsent ") + (enabled ? "True" : "False"));
    std::lock_guard lock(adjust::Mutex());
    adjust::State().measurementConsents.push_back(enabled);
}

void Adjust::TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) {
    adjust::Record("trackThirdPartySharing");
    std::lock_guard lock(adjust::Mutex());
    adjust::State().sharings.push_back(sharing);
}

void Adjust::SwitchToOfflineMode() {
    adjust::Record("offline");
}

void Adjust::SwitchBackToOnlineMode() {
    adjust::Record("online");
}

void Adjust::OnPause() {
    adjust::Record("pause");
}

void Adjust::OnResume() {
    adjust::Record("resume");
}

void Adjust::SetPushToken(const std::string& token) {
    adjust::Record("setPushToken " + token);
}

void Adjust::ProcessDeeplink(const std::string& link) {
    adjust::Record("processDeeplink " + link);
}

void Adjust::GetAttribution(std::function<void(const AdjustAttribution&)> callback) {
    adjust::Record("getAttribution");
    std::optional<AdjustAttribution> known;
    {
        std::lock_guard lock(adjust::Mutex());
        known = adjust::State().attribution;
        // Testing and queueing under one lock keeps a delivery on another thread from slipping in
        // between, which would leave this callback waiting for a later one.
        if (!known) {
            adjust::State().attributionRequests.push_back(std::move(callback));
            return;
        }
    }
    // The scheduled call holds its own copy of the attribution, so a later delivery does not
    // change what this callback receives.
    engine::Scheduler::Current().CallAfter(
        0.0, [callback = std::move(callback), attribution = *known] { callback(attribution); });
}

void Adjust::DeliverAttribution(const AdjustAttribution& attribution, bool onOtherThread) {
    std::function<void(const AdjustAttribution&)> changed;
    std::vector<std::function<void(const AdjustAttribution&)>> requests;
    {
        std::lock_guard lock(adjust::Mutex());
        adjust::State().attribution = attribution;
        if (adjust::State().config) changed = adjust::State().config->attributionChanged;
        // Taking the waiting callbacks out means a later delivery does not run them again. A
        // callback that calls GetAttribution finds the attribution already stored and is answered
        // through the scheduler instead of being queued.
        requests = std::move(adjust::State().attributionRequests);
        adjust::State().attributionRequests.clear();
    }
    // Capturing by reference works because both ways of running this finish before the method
    // returns. The configuration's callback is told first, then the waiting requests in the order
    // they were made.
    const auto deliver = [&] {
        if (changed) changed(attribution);
        for (const auto& request : requests) request(attribution);
    };
    if (onOtherThread)
        adjust::OnOtherThread(deliver);
    else
        deliver();
}

// This and the accessors below return references into the live state: later calls show up in them
// and Reset empties them. Copy what must outlast either.
const std::vector<std::string>& Adjust::Calls() {
    return adjust::State().calls;
}

const std::optional<AdjustConfig>& Adjust::Config() {
    return adjust::State().config;
}

const std::vector<AdjustEvent>& Adjust::Events() {
    return adjust::State().events;
}

const std::vector<AdjustAdRevenue>& Adjust::AdRevenues() {
    return adjust::State().adRevenues;
}

const std::vector<bool>& Adjust::MeasurementConsents() {
    return adjust::State().measurementConsents;
}

const std::vector<AdjustThirdPartySharing>& Adjust::ThirdPartySharings() {
    return adjust::State().sharings;
}

void Adjust::Reset() {
    // The mutex lives outside the state, so it can stay held while the whole state is replaced.
    // Scheduled calls are not cancelled; event reports and the deferred link find no configuration
    // and do nothing, unless InitSdk has run again by then.
    std::lock_guard lock(adjust::Mutex());
    adjust::State() = adjust::AdjustState{};
}

} // namespace sdk
