/*
 * Shows offline players an internet-connection popup at intervals counted in level loads. A
 * routine begun at start reads the remote settings and then subscribes to level loading. Each load
 * made offline, with the test on and the level high enough, either counts down or, once the
 * counter has run out, shows the popup and refills it.
 */
#include "game/services/update/NoInternetTest_AB.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/routine/Waits.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/tools/GenericTools.h"
#include "game/levels/LevelManager.h"
#include "sdk/admost/AdmostRemoteConfig.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(NoInternetTest_AB);

void NoInternetTest_AB::OnStart() {
    StartRoutine(ReadRemoteValuesAndListen());
}

engine::Routine NoInternetTest_AB::ReadRemoteValuesAndListen() {
    // Levels loaded during this wait are not counted, because the subscription is made only
    // afterwards.
    co_await engine::WaitSeconds(1.0);
    using sdk::AdmostRemoteConfig;
    IsNoInternetTestEnabled = AdmostRemoteConfig::GetBool("NoInternetTest", true);
    NoInternetTestStartingLevel =
        static_cast<int>(AdmostRemoteConfig::GetLong("NoInternetTestStartingLevel", 10));
    NoInternetTestFrequencyValue =
        static_cast<int>(AdmostRemoteConfig::GetLong("NoInternetTestFrequencyValue", 5));
    // Starting with a full counter delays the first popup: with a frequency of 5, five qualifying
    // loads count down to 0 and the sixth shows the popup, then every sixth one after it.
    _noInternetControlCounter = NoInternetTestFrequencyValue;
    auto root = GameManager::Instance;
    if (!root || !root->EventManager) {
        engine::EngineLog::Error("NoInternetTest_AB: no event hub to listen to");
        co_return;
    }
    hub_ = root->EventManager;
    loadSubscription_ = engine::ScopedSubscription(hub_->OnLoadLevelAsset,
                                                   [this] { EventManagerOnOnLoadLevelAsset(); });
}

void NoInternetTest_AB::EventManagerOnOnLoadLevelAsset() {
    // This check and the level check below return before the counter is touched, so loads that do
    // not qualify leave the interval as it was.
    if (GenericTools::isThereInternet() || !IsNoInternetTestEnabled) return;
    auto root = GameManager::Instance;
    if (!root || !root->LevelManager) return;
    if (root->LevelManager->CurrentLevelIndexPO() < NoInternetTestStartingLevel) return;
    if (_noInternetControlCounter <= 0) {
        hub_->ShowPopup(PopupType::InternetConnection);
        _noInternetControlCounter = NoInternetTestFrequencyValue;
    } else {
        --_noInternetControlCounter;
    }
}

void NoInternetTest_AB::OnDestroy() {
    MonoSingleton::OnDestroy();
    loadSubscription_.Disconnect();
    hub_.Reset();
}

} // namespace game
