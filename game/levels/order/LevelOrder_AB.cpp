/*
 * Fetches a level order by numeric id from one of two remote configuration services and gives it
 * to the level manager. A routine started with the component settles the id, reads the matching
 * text and passes it to the final step, which raises the settled flag whether or not the text was
 * usable.
 */
#include "game/levels/order/LevelOrder_AB.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/routine/Waits.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/order/LevelOrderStruct.h"
#include "game/levels/order/SurvivingObject.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "sdk/admost/AdmostRemoteConfig.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelOrder_AB);

void LevelOrder_AB::OnStart() {
    KeepObjectAcrossSceneLoads(*this);
    StartRoutine(Fetch());
}

engine::Routine LevelOrder_AB::Fetch() {
    co_await engine::EndOfFrame();
    if (isProviderFirebase) {
        // A failed fetch still activates whatever was fetched before; the value decides.
        co_await sdk::FirebaseRemoteConfig::FetchAsync(0);
        // Fetched Firebase values become readable only once activated, so this has to finish
        // before ReadValue.
        co_await sdk::FirebaseRemoteConfig::ActivateAsync();
    }
    // The id must be set before ReadValue, which builds its key from it: id 3 reads "LevelOrder_3"
    // from Firebase or "LevelOrderText: 3" from Admost.
    levelOrderIdValue = static_cast<int>(RemoteConfigManager::LevelOrderId());
    engine::EngineLog::Log("LevelOrderText: " + std::to_string(levelOrderIdValue));
    selectedFirebaseLevelOrder = "LevelOrder_" + std::to_string(levelOrderIdValue);
    Complete(ReadValue());
}

std::string LevelOrder_AB::ReadValue() {
    if (isProviderFirebase) {
        return sdk::FirebaseRemoteConfig::GetValue(selectedFirebaseLevelOrder).StringValue();
    }
    return sdk::AdmostRemoteConfig::GetString(
        "LevelOrderText: " + std::to_string(levelOrderIdValue), defaultAdmostLevelOrderName);
}

void LevelOrder_AB::Complete(const std::string& value) {
    // The first call settles the order; later ones change nothing.
    if (IsFetchedLevels) return;
    std::string reason;
    // An empty value skips the parser and leaves the reason empty, which selects the plain message
    // below.
    auto order = value.empty() ? std::nullopt : LevelOrderStruct::Parse(value, &reason);
    const auto& root = GameManager::Instance;
    if (!order) {
        engine::EngineLog::Error(reason.empty()
                                     ? "Could not find remote config value!!"
                                     : "Could not find remote config value!! (" + reason + ")");
    } else {
        levelPrefabNames = std::move(order->NewList);
        if (root && root->LevelManager) root->LevelManager->LevelPrefabNames = levelPrefabNames;
    }
    // Raised after the list is handed over, so code that waits for the flag finds the order in
    // place.
    IsFetchedLevels = true;
    if (order) engine::EngineLog::Warning("Completed fetch");
}

} // namespace game
