/*
 * Keeps a timed reward running across app restarts, using a stored flag, end date and time left.
 * StartInGameNoAdsPriceTimer begins a period, OnFrame counts it down, and Initialize either
 * resumes it or closes it when its end passed while the app was shut. The flag decides whether the
 * other two values are looked at, so ending a period clears only the flag and leaves them stored.
 */
#include "game/features/mission/InGameNoAdsPriceManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"
#include "game/core/ui/UIManager.h"
#include "game/features/mission/InGameNoAdsPricePanel.h"
#include "services/ads/BannerAd.h"
#include "services/ads/Kestrow.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(InGameNoAdsPriceManager);

void InGameNoAdsPriceManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    // Set ahead of the early return below, so that a reward started later in the session is still
    // counted down by OnFrame.
    isInitialized_ = true;
    if (IsInGameNoAdsPriceActive() != 1) return;
    const auto end = LiveEventClock::ReadEnd(InGameNoAdsPriceDate(), "InGameNoAdsTimeLeft");
    // An end date that could not be read is treated like one that has passed, and the reward is
    // switched off.
    if (end && *end > engine::DateTime::Now()) {
        // SetTimer stores the end date anew from the time left chosen here, so the stored end, the
        // stored time left and the cached one agree again.
        SetTimer(LiveEventClock::TimeLeftAtStart(*end, EventTimerHours()));
        SetPanelActive(true);
        PopulatePanel();
        services::Kestrow::Banner().Hide();
        return;
    }
    SetIsInGameNoAdsPriceActive(0);
    SetPanelActive(false);
    engine::EngineLog::Log("InGameNoAds: Over offline");
}

void InGameNoAdsPriceManager::StartInGameNoAdsPriceTimer(engine::TimeSpan timeSpan) {
    SetIsInGameNoAdsPriceActive(1);
    // The time has to be set before the panel is filled, because the panel fetches it back from
    // this manager. The new span replaces any time still left and is not added to it.
    SetTimer(timeSpan);
    SetPanelActive(true);
    PopulatePanel();
}

void InGameNoAdsPriceManager::SetTimer(engine::TimeSpan timeSpan) {
    SetInGameNoAdsPriceDate(LiveEventClock::EndText(timeSpan));
    timeLeftCached_ = timeSpan;
    SetEventTimerHours(LiveEventClock::TimeLeftText(timeSpan));
    engine::EngineLog::Log("InGameNoAds: Date Set:" + InGameNoAdsPriceDate());
    engine::EngineLog::Log("InGameNoAds: Hours Set:" + LiveEventClock::TimeLeftText(timeSpan));
}

void InGameNoAdsPriceManager::OnFrame() {
    if (!isInitialized_ || IsInGameNoAdsPriceActive() != 1) return;
    // The ticker lowers the cached time itself; storing it and redrawing the panel wait for the
    // ticker's signal instead of happening on every frame.
    if (_inGameClockTicker.CountDown(timeLeftCached_, engine::Time::Delta())) {
        SetEventTimerHours(LiveEventClock::TimeLeftText(timeLeftCached_));
        PopulatePanel();
    }
    // Tested outside the ticker's branch, so a period started with a zero span ends on the next
    // counted frame.
    if (timeLeftCached_ <= engine::TimeSpan()) {
        engine::EngineLog::Log("InGameNoAds: Over in game");
        SetIsInGameNoAdsPriceActive(0);
        SetPanelActive(false);
    }
}

void InGameNoAdsPriceManager::SetPanelActive(bool isActive) {
    // Without a UI manager or panel only the display is skipped; the countdown and the stored
    // values carry on.
    if (UiManager && UiManager->InGameNoAdsPricePanel) {
        UiManager->InGameNoAdsPricePanel->SetObjectActive(isActive);
    }
}

void InGameNoAdsPriceManager::PopulatePanel() {
    if (UiManager && UiManager->InGameNoAdsPricePanel) {
        UiManager->InGameNoAdsPricePanel->PopulateView();
    }
}

int InGameNoAdsPriceManager::IsInGameNoAdsPriceActive() {
    return engine::StoredPreferences::GetInt("IsInGameNoAdsPriceActive", 0);
}
void InGameNoAdsPriceManager::SetIsInGameNoAdsPriceActive(int value) {
    engine::StoredPreferences::SetInt("IsInGameNoAdsPriceActive", value);
}
// The end date lives under "InGameNoAdsTimeLeft" and the time left under "InGameNoAdsTimerHours".
// Changing either key would lose the running period of players who already have one stored.
std::string InGameNoAdsPriceManager::InGameNoAdsPriceDate() {
    return engine::StoredPreferences::GetString("InGameNoAdsTimeLeft");
}
void InGameNoAdsPriceManager::SetInGameNoAdsPriceDate(const std::string& value) {
    engine::StoredPreferences::SetString("InGameNoAdsTimeLeft", value);
}
std::string InGameNoAdsPriceManager::EventTimerHours() {
    return engine::StoredPreferences::GetString("InGameNoAdsTimerHours");
}
void InGameNoAdsPriceManager::SetEventTimerHours(const std::string& value) {
    engine::StoredPreferences::SetString("InGameNoAdsTimerHours", value);
}

} // namespace game
