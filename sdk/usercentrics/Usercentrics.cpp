#include "sdk/usercentrics/Usercentrics.h"

#include "engine/routine/Scheduler.h"
#include "sdk/Scenario.h"
#include "sdk/SdkTrace.h"

namespace sdk {

namespace UsercentricsState {

constexpr const char* kSection = "usercentrics";

struct Values {
    std::vector<std::string> calls;
    std::vector<std::function<void(const Usercentrics::ConsentUpdatedEvent&)>> updated;
    std::vector<std::function<void(const Usercentrics::MediationEvent&)>> mediation;
};

Values& State() {
    static Values values;
    return values;
}

std::optional<std::string> Text(const nlohmann::json& section, const char* key) {
    const auto found = section.find(key);
    if (found == section.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

/// The well-formed entries of a consent list; others are skipped.
std::vector<Usercentrics::ServiceConsent> Consents(const nlohmann::json& section) {
    std::vector<Usercentrics::ServiceConsent> consents;
    const auto list = section.find("consents");
    if (list == section.end() || !list->is_array()) return consents;
    for (const auto& entry : *list)
        if (entry.is_object() && entry.contains("templateId") && entry["templateId"].is_string() &&
            entry.contains("status") && entry["status"].is_boolean())
            consents.push_back({entry["templateId"].get<std::string>(), entry["status"].get<bool>()});
    return consents;
}

/// Saves the scenario's choices, when it has some, then closes the layer.
void CloseLayer(const std::function<void()>& onDismiss) {
    const auto& choices = Scenario::Section(kSection).value("choices", nlohmann::json());
    if (choices.is_object()) {
        const Usercentrics::ConsentUpdatedEvent event{
            Consents(choices), Text(choices, "controllerId").value_or(""),
            Text(choices, "tcString"), Text(choices, "uspString"), Text(choices, "acString")};
        auto handlers = State().updated;
        for (const auto& handler : handlers) handler(event);
        if (const auto applied = choices.find("applied"); applied != choices.end()) {
            const Usercentrics::MediationEvent mediation{nlohmann::ordered_json(*applied)};
            auto listeners = State().mediation;
            for (const auto& listener : listeners) listener(mediation);
        }
    }
    if (onDismiss) onDismiss();
}

} // namespace UsercentricsState

namespace state = UsercentricsState;

std::string Usercentrics::RulesetID;
std::string Usercentrics::SettingsID;
Usercentrics::Options Usercentrics::options;

nlohmann::ordered_json Usercentrics::ServiceConsent::ToJson() const {
    return {{"templateId", templateId}, {"status", status}};
}

void Usercentrics::Initialize(std::function<void(const ReadyStatus&)> onReady,
                              std::function<void(const std::string&)> onError) {
    state::State().calls.push_back("initialize " + SettingsID + " " + RulesetID);
    SdkTrace::Record("Usercentrics", "Initialize", {SettingsID, RulesetID});
    const auto& section = Scenario::Section(state::kSection);
    const double seconds = Scenario::Number(state::kSection, "initSeconds", 0.0);
    if (auto error = state::Text(section, "initError")) {
        engine::Scheduler::Current().CallAfter(seconds, [onError, error = *error] { onError(error); });
        return;
    }
    ReadyStatus status{Scenario::Flag(state::kSection, "shouldCollectConsent", false),
                       state::Consents(section),
                       Scenario::Flag(state::kSection, "bannerRequiredAtLocation", false),
                       state::Text(section, "countryCode").value_or(""),
                       state::Text(section, "regionCode").value_or("")};
    engine::Scheduler::Current().CallAfter(seconds, [onReady, status] { onReady(status); });
}

void Usercentrics::ShowFirstLayer(std::function<void()> onDismiss) {
    state::State().calls.emplace_back("showFirstLayer");
    SdkTrace::Record("Usercentrics", "ShowFirstLayer");
    engine::Scheduler::Current().CallAfter(0.0, [onDismiss] { state::CloseLayer(onDismiss); });
}

void Usercentrics::ShowSecondLayer(const BannerSettings& settings, std::function<void()> onDismiss) {
    state::State().calls.push_back("showSecondLayer closeButton=" +
                                   std::string(settings.showCloseButton ? "true" : "false") +
                                   " statusBarColor=" + settings.statusBarColor);
    SdkTrace::Record("Usercentrics", "ShowSecondLayer", {settings.showCloseButton});
    engine::Scheduler::Current().CallAfter(0.0, [onDismiss] { state::CloseLayer(onDismiss); });
}

void Usercentrics::GetTCFData(std::function<void(const std::string&)> callback) {
    state::State().calls.emplace_back("getTCFData");
    SdkTrace::Record("Usercentrics", "GetTCFData");
    if (Scenario::Flag(state::kSection, "tcfNever", false)) return;
    const auto tcString = state::Text(Scenario::Section(state::kSection), "tcString").value_or("");
    engine::Scheduler::Current().CallAfter(Scenario::Number(state::kSection, "tcfSeconds", 0.0),
                                           [callback, tcString] { callback(tcString); });
}

std::optional<std::string> Usercentrics::GetAdditionalConsentModeData() {
    state::State().calls.emplace_back("getAdditionalConsentModeData");
    return state::Text(Scenario::Section(state::kSection), "acString");
}

std::optional<std::string> Usercentrics::GetUSPData() {
    state::State().calls.emplace_back("getUSPData");
    return state::Text(Scenario::Section(state::kSection), "uspString");
}

std::optional<Usercentrics::Variant> Usercentrics::GetCmpData() {
    state::State().calls.emplace_back("getCmpData");
    const auto& section = Scenario::Section(state::kSection);
    const auto variant = section.find("activeVariant");
    if (variant == section.end() || !variant->is_number_integer()) return std::nullopt;
    return static_cast<Variant>(variant->get<int>());
}

void Usercentrics::SubscribeOnConsentUpdated(
    std::function<void(const ConsentUpdatedEvent&)> callback) {
    state::State().updated.push_back(std::move(callback));
}

void Usercentrics::SubscribeOnConsentMediation(
    std::function<void(const MediationEvent&)> callback) {
    state::State().mediation.push_back(std::move(callback));
}

const std::vector<std::string>& Usercentrics::Calls() {
    return state::State().calls;
}

void Usercentrics::Reset() {
    state::State() = {};
    RulesetID.clear();
    SettingsID.clear();
    options = {};
}

} // namespace sdk
