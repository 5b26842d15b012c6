/*
 * Reads a tester list from Firebase Remote Config at start, then asks Adjust for the device's
 * Google advertising id and opens the MAX mediation debugger where an enabled entry matches. The
 * list has to be stored before the id is requested, because the callback reads it from the
 * component.
 */
#include "game/services/testers/ApllovinTestUsers.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/WeakAction.h"
#include "sdk/adjust/AdjustDeviceId.h"
#include "sdk/applovin/MaxSdk.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

#include <nlohmann/json.hpp>

namespace game {

QUIMBLY_REGISTER_COMPONENT(ApllovinTestUsers);

std::optional<MaxTesters> MaxTesters::Parse(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("MaxTester") || !json["MaxTester"].is_array())
        return std::nullopt;
    MaxTesters testers;
    for (const auto& entry : json["MaxTester"]) {
        // A single entry that is not an object rejects the whole list, while a missing or wrongly
        // typed field only keeps its default.
        if (!entry.is_object()) return std::nullopt;
        MaxTestSuite suite;
        if (const auto id = entry.find("Id"); id != entry.end() && id->is_string())
            suite.Id = id->get<std::string>();
        if (const auto on = entry.find("Enabled"); on != entry.end() && on->is_boolean())
            suite.Enabled = on->get<bool>();
        testers.MaxTester.push_back(std::move(suite));
    }
    return testers;
}

void ApllovinTestUsers::OnStart() {
    _MaxTesters =
        MaxTesters::Parse(sdk::FirebaseRemoteConfig::GetValue("ApplovinTestUsers").StringValue());
    if (!_MaxTesters || _MaxTesters->MaxTester.empty()) return;
    sdk::AdjustDeviceId::GetGoogleAdId(
        WeakHandler(*this, [](ApllovinTestUsers& self, const std::string& googleAdId) {
            for (const auto& tester : self._MaxTesters->MaxTester)
                if (tester.Enabled && tester.Id == googleAdId) sdk::MaxSdk::ShowMediationDebugger();
        }));
}

} // namespace game
