/*
 * Runs a pretend live broadcast on top of two stored counts. Enabling loads the counts, starts
 * both counters and the burst watcher; a separate call with the level then dresses the character
 * and starts the countdown to the snapshot page. Taps raise a shared tap count from which both
 * counter speeds are derived, and a quiet spell sets it back to zero. Disabling clears the display
 * and the tap state but stores nothing, so counts reached since the last save are dropped.
 */
#include "game/features/leftorright/LeftOrRightSocialPage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/tools/IntegerExtensions.h"
#include "game/features/leftorright/LeftOrRightLevel.h"
#include "game/features/leftorright/SnapshotPage.h"
#include "game/features/leftorright/SocialPageReactionPool.h"
#include "game/services/settings/SettingsPanel.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(LeftOrRightSocialPage);

void LeftOrRightSocialPage::OnEnable() {
    engine::EngineLog::Log("Social page enabled");
    ToggleEvents(true);
    // The stored counts must be in place before the two text calls below, which start the counters
    // from them.
    _currentViewAmount = GetNewRecord();
    _currentHeartAmount = GetNewHeart();
    SetViewText();
    SetHeartText();
    if (cursor) {
        // The pulse loops without end, so its handle is kept for the stop on disable or save.
        cursorTween_ = engine::Tween::Scale(cursor->GetTransform(), 1.3f, 0.3f)
                           .SetEase(engine::EaseType::Linear)
                           .SetLoops(-1, engine::LoopType::Yoyo);
    }
    ArrangeSortingLayers();
    ShowArrows(false);
    if (characterSkeleton) {
        const auto transform = characterSkeleton->GetTransform();
        transform->SetLocalScale({0.95f, 0.95f, 0.95f});
        auto at = transform->LocalPosition();
        at.y = -1130.f;
        transform->SetLocalPosition(at);
    }
    StartRoutine(WatchBurst());
}

void LeftOrRightSocialPage::ArrangeSortingLayers() {
    for (const auto& image : {tapBg, tap, cursor}) {
        if (!image) continue;
        if (const auto canvas = image->GetSceneObject()->GetComponent<engine::Canvas>()) {
            canvas->SetSortingLayerName(LayerName);
        }
    }
}

void LeftOrRightSocialPage::OnDisable() {
    Kill();
    ToggleEvents(false);
}

void LeftOrRightSocialPage::ToggleEvents(bool isToggled) {
    // Clearing first drops the old subscriptions, so switching on twice does not make one tap
    // count double.
    subscriptions_.clear();
    if (!isToggled) return;
    if (tapButton) subscriptions_.emplace_back(tapButton->Clicked(), WeakAction(*this, &LeftOrRightSocialPage::IncreaseClick));
    if (const auto& root = GameManager::Instance) {
        subscriptions_.emplace_back(root->OnLanguageChanged, WeakAction(*this, &LeftOrRightSocialPage::LocalizeLiveName));
    }
}

void LeftOrRightSocialPage::Init(const engine::Ref<LeftOrRightLevel>& level) {
    if (level) level->SetAllSkins();
    StartRoutine(LifeTime(level));
    LocalizeLiveName();
}

// The level is taken by value because the routine outlives the call that started it; a reference
// parameter could dangle after the first wait.
engine::Routine LeftOrRightSocialPage::LifeTime(engine::Ref<LeftOrRightLevel> level) {
    co_await engine::WaitSeconds(socialPageLifeTimeValue);
    if (snapshotPage) {
        snapshotPage->GetSceneObject()->SetActive(true);
        snapshotPage->Init(level);
    }
    // The page stays on until the end of the frame in which the snapshot page appears. Switching
    // it off then runs the disable path, which blanks the counter texts.
    co_await engine::EndOfFrame();
    GetSceneObject()->SetActive(false);
}

engine::Tween LeftOrRightSocialPage::StartCounter(int& amount, float speed, const engine::Ref<engine::Text>& text) {
    if (text) text->SetText(IntegerExtensions::AbbrivateNum(amount));
    // A counter at its end or without a positive speed only shows its amount; this also keeps the
    // division below from a zero or negative speed.
    if (amount >= kCounterEnd || speed <= 0.f) return {};
    // Remaining distance over speed: from 0 at speed 5 that is 100000000 / 5 = 20000000 seconds.
    const float seconds = static_cast<float>(kCounterEnd - amount) / speed;
    // The amount is captured by reference and written on each update, so it must outlive the
    // tween; both callers pass a field of this page. This keeps the field current, and a restart
    // goes on from the count reached.
    return engine::Tween::Value(amount, kCounterEnd, seconds, [&amount, text](int value) {
        amount = value;
        if (text) text->SetText(IntegerExtensions::AbbrivateNum(value));
    }).SetTarget(Self<LeftOrRightSocialPage>());
}

void LeftOrRightSocialPage::SetViewText() {
    // The old tween has to go first, or two would write the same amount. With a start speed of 5,
    // a boost of 2 and 3 taps, the new one runs at 5 + 2 * 3 = 11.
    viewTween_.Kill();
    viewTween_ = StartCounter(_currentViewAmount, viewStartSpeed + viewBoostMultiplier * _tapCount, viewText);
}

void LeftOrRightSocialPage::SetHeartText() {
    heartTween_.Kill();
    heartTween_ = StartCounter(_currentHeartAmount, heartStartSpeed + heartBoostMultiplier * _tapCount, heartText);
}

void LeftOrRightSocialPage::IncreaseClick() {
    lastTapAt_ = engine::Time::UnscaledElapsed();
    _isTapped = true;
    SettingsPanel::TryVibrate(services::VibrationType::Soft);
    // The fountain is switched on by the first tap and stays on when a burst ends; stopping the
    // animations clears the flag and lets a later tap start it again.
    if (!_isParticlePlayed && emojiFountainParticle) {
        emojiFountainParticle->SetActive(true);
        _isParticlePlayed = true;
    }
    ShowArrows(true);
    // Counted before the two restarts below, which read the tap count for their speed.
    ++_tapCount;
    SetViewText();
    SetHeartText();
    // From 2, the first tap gives 3 and the eighth 10; further taps stay at 10.
    emissionRate_ = std::clamp(emissionRate_ + 1, kMinEmissionRate, kMaxEmissionRate);
    if (reactionPool) reactionPool->GetObject();
}

engine::Routine LeftOrRightSocialPage::WatchBurst() {
    while (true) {
        // Waiting at the top makes every pass yield a frame, including those that continue early;
        // otherwise the loop would never hand control back.
        co_await engine::NextFrame();
        if (!lastTapAt_ || !_isTapped) continue;
        // Seconds become milliseconds here. With a cooldown of 500 and a tap at 12.0, a check at
        // 12.3 gives about 300 and waits, one at 12.5 gives 500 and ends the burst. Each tap moves
        // the start of this span.
        if ((engine::Time::UnscaledElapsed() - *lastTapAt_) * 1000.f < cooldownTimer) continue;
        ShowArrows(false);
        _isTapped = false;
        // Zeroed before the restarts below, so both counters fall back to their start speed
        // without losing the counts reached.
        _tapCount = 0;
        emissionRate_ = kMinEmissionRate;
        SetHeartText();
        SetViewText();
    }
}

void LeftOrRightSocialPage::ShowArrows(bool isShown) {
    GenericTools::SetAllActivation(arrows, isShown);
}

void LeftOrRightSocialPage::StopAnimations() {
    viewTween_.Kill();
    heartTween_.Kill();
    cursorTween_.Kill();
    StopFountain();
}

void LeftOrRightSocialPage::StopFountain() {
    if (emojiFountainParticle) emojiFountainParticle->SetActive(false);
    _isParticlePlayed = false;
}

int LeftOrRightSocialPage::GetNewRecord() const {
    // While nothing is stored under the key, the field's own value is the answer, 0 until a save
    // has set it.
    return engine::StoredPreferences::GetInt(NewRecordKey, _newRecordValue);
}

int LeftOrRightSocialPage::GetNewHeart() const {
    return engine::StoredPreferences::GetInt(NewHeartKey, _newHeartValue);
}

void LeftOrRightSocialPage::SetNewRecord() const {
    engine::StoredPreferences::SetInt(NewRecordKey, _newRecordValue);
    engine::StoredPreferences::SetInt(NewHeartKey, _newHeartValue);
}

void LeftOrRightSocialPage::Save() {
    // The stored values are written from these fields, not from the running counts, so the copy
    // must come before the write. The last amounts are not reset on disable and can still be read
    // afterwards.
    lastViewAmount_ = _newRecordValue = _currentViewAmount;
    lastHeartAmount_ = _newHeartValue = _currentHeartAmount;
    SetNewRecord();
    StopAnimations();
}

std::string LeftOrRightSocialPage::LiveName() {
    return LocalizationManagerFV::Translate("LOR_LIVE").value_or("LIVE");
}

void LeftOrRightSocialPage::LocalizeLiveName() {
    if (liveText) liveText->SetText(LiveName());
}

void LeftOrRightSocialPage::Kill() {
    // The counters stop before the texts are set to 0, since a running tween would write its count
    // over them.
    StopAnimations();
    _tapCount = 0;
    if (viewText) viewText->SetText("0");
    if (heartText) heartText->SetText("0");
    lastTapAt_.reset();
    _isTapped = false;
}

} // namespace game
