/*
 * Adds the two update settings that the served remote values lack, then stores the whole object
 * again. A key that is already served keeps its value, whatever it is.
 */
#include "app/AutoplayScenario.h"

#include "engine/application/Application.h"
#include "sdk/remote/RemoteValues.h"

#include <nlohmann/json.hpp>

namespace app {

void AutoplayScenario::Apply() {
    nlohmann::json values = sdk::RemoteValues::All();
    // Setting a key on a JSON array or plain value would throw.
    if (!values.is_object()) values = nlohmann::json::object();
    if (!values.contains("IsForceUpdate")) values["IsForceUpdate"] = false;
    if (!values.contains("MinimumForceUpdateVersion")) {
        values["MinimumForceUpdateVersion"] = engine::Application::Version();
    }
    sdk::RemoteValues::Set(values);
}

} // namespace app
