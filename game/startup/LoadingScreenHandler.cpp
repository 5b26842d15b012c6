/*
 * Subscribes to the start-up sequencer's progress event at start and tweens the slider towards
 * each reported value below 1. Without a sequencer it stays unsubscribed and the bar is left
 * alone.
 */
#include "game/startup/LoadingScreenHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/WidgetTweens.h"
#include "game/startup/GameInitializeManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LoadingScreenHandler);

void LoadingScreenHandler::OnStart() {
    auto sequencer = GameInitializeManager::Instance();
    if (!sequencer) return;
    subscription_ = engine::ScopedSubscription(sequencer->InitializationProgressChanged,
                                               [this](float value) { OnProgress(value); });
}

void LoadingScreenHandler::OnProgress(float value) {
    // The finishing value only ends the subscription: 0.6 starts a tween, 1.0 does not.
    if (value >= 1.f) {
        subscription_.Disconnect();
        return;
    }
    // The previous tween is ended first, so that two tweens do not drive the slider at once.
    if (_sliderTween) _sliderTween->Kill(false);
    if (!loadingBar) return;
    _sliderTween = engine::ValueTo(loadingBar, value, kTweenSeconds);
    _sliderTween->SetEase(engine::EaseType::Linear);
}

void LoadingScreenHandler::OnDestroy() {
    subscription_.Disconnect();
}

} // namespace game
