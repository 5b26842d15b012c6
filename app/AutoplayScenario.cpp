#include "app/AutoplayScenario.h"

#include "engine/application/Application.h"
#include "engine/storage/StoredPreferences.h"
#include "sdk/remote/RemoteValues.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/consent/UserResponse.h"

#include <nlohmann/json.hpp>

namespace app {

void AutoplayScenario::Apply() {
    if (!engine::StoredPreferences::HasKey(services::DataUsageConsentManager::kUserConsentKey)) {
        services::DataUsageConsentManager::SetUserConsent(services::UserResponse::Yes);
    }
    nlohmann::json values = sdk::RemoteValues::All();
    if (!values.is_object()) values = nlohmann::json::object();
    if (!values.contains("IsForceUpdate")) values["IsForceUpdate"] = false;
    if (!values.contains("MinimumForceUpdateVersion")) {
        values["MinimumForceUpdateVersion"] = engine::Application::Version();
    }
    sdk::RemoteValues::Set(values);
}

} // namespace app
