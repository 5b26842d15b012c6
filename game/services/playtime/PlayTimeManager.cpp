#include "game/services/playtime/PlayTimeManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/time/Time.h"
#include "game/core/data/PlayerData.h"
#include "game/core/ui/UIManager.h"
#include "game/services/offers/ProgressionOfferPanel.h"
#include "game/services/playtime/JsonDateTime.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PlayTimeManager);

void PlayTimeManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    _currentPlayTimeValue = PlayerData::PlayerPlayTime();
    if (PlayerData::InstallTime().empty()) {
        PlayerData::SetInstallTime(JsonDateTime::FromDateTime(engine::DateTime::Now()).ToJson());
    } else if (PlayerData::IsInstallTimeSuperNoAdsPackOfferShown() != 1) {
        CheckInstallTime();
    }
    // Armed on every start, also when the install-time offer fired in an earlier run, so the
    // play-time offer keeps its own chance.
    _isInitialized = true;
}

void PlayTimeManager::CheckInstallTime() {
    const auto stored = JsonDateTime::FromJson(PlayerData::InstallTime());
    const auto installTime = stored ? stored->ToDateTime() : std::nullopt;
    if (!installTime) {
        engine::EngineLog::Error("PlayTimeManager: unreadable InstallTime \"" +
                                 PlayerData::InstallTime() + "\"");
        return;
    }
    const auto sinceInstall = engine::DateTime::Now() - *installTime;
    if (sinceInstall.TotalHours() < _playTimeData.HoursAfterInstallToShowSuperNoAds) return;
    OpenSuperNoAdsOffer();
    PlayerData::SetIsInstallTimeSuperNoAdsPackOfferShown(1);
}

void PlayTimeManager::OnFrame() {
    if (!_isInitialized || PlayerData::IsPlayTimeSuperNoAdsPackOfferShown() == 1) return;
    _currentPlayTimeValue += engine::Time::Delta();
    PlayerData::SetPlayerPlayTime(_currentPlayTimeValue);
    if (_currentPlayTimeValue < static_cast<float>(_playTimeData.PlayTimeSecondsToShowSuperNoads))
        return;
    OpenSuperNoAdsOffer();
    PlayerData::SetIsPlayTimeSuperNoAdsPackOfferShown(1);
}

void PlayTimeManager::OpenSuperNoAdsOffer() {
    auto panel =
        UiManager ? UiManager->ProgressionOfferPanel : engine::Ref<ProgressionOfferPanel>();
    if (panel) panel->OpenPanel(panel->superNoAdsOfferPanel);
}

} // namespace game
