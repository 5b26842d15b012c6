/*
 * Shows and hides the confirm and return buttons of a skin step and passes their presses to the
 * level as events. ScaleUp connects the presses and ScaleDown disconnects them, so presses count
 * only between the two calls. Confirm hides the buttons itself, while return leaves that to a
 * routine of the level.
 */
#include "game/features/decision/SkinCompleteButtonHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/WeakAction.h"
#include "game/features/decision/DecisionsLevelBase.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SkinCompleteButtonHandler);

namespace SkinCompleteButtonHandlerDetail {

// Sets the start scale explicitly, so the animation begins at the given value whatever scale an
// earlier run left. The object is activated for shrinking too and stays active at scale 0; an
// unset button is skipped.
void ScaleButton(const engine::Ref<engine::Button>& button, float from, float to,
                 engine::EaseType ease) {
    if (!button) return;
    button->GetSceneObject()->SetActive(true);
    const auto transform = button->GetTransform();
    transform->SetLocalScale({from, from, from});
    engine::Tween::Scale(transform, to, 0.25f).SetEase(ease);
}

} // namespace SkinCompleteButtonHandlerDetail

void SkinCompleteButtonHandler::ScaleUp() {
    if (completeButton) {
        completeClick_ = engine::ScopedSubscription(
            completeButton->Clicked(),
            WeakAction(*this, &SkinCompleteButtonHandler::OnCompleteButtonClicked));
    }
    if (returnButton) {
        returnClick_ = engine::ScopedSubscription(
            returnButton->Clicked(),
            WeakAction(*this, &SkinCompleteButtonHandler::OnReturnButtonClicked));
    }
    SkinCompleteButtonHandlerDetail::ScaleButton(completeButton, 0.f, 1.f,
                                                 engine::EaseType::OutBack);
    SkinCompleteButtonHandlerDetail::ScaleButton(returnButton, 0.f, 1.f,
                                                 engine::EaseType::OutBack);
    isShown_ = true;
}

void SkinCompleteButtonHandler::ScaleDown() {
    // Disconnected before the shrink starts, so a press during those 0.25 s no longer reaches the
    // handlers.
    completeClick_.Disconnect();
    returnClick_.Disconnect();
    SkinCompleteButtonHandlerDetail::ScaleButton(completeButton, 1.f, 0.f,
                                                 engine::EaseType::InOutSine);
    SkinCompleteButtonHandlerDetail::ScaleButton(returnButton, 1.f, 0.f,
                                                 engine::EaseType::InOutSine);
    // Changes at the call, not when the animation ends: IsShown is already false while the buttons
    // are still shrinking.
    isShown_ = false;
}

void SkinCompleteButtonHandler::OnCompleteButtonClicked() {
    if (!decisionsLevelBase) return;
    decisionsLevelBase->OnSkinCompleteButtonClicked.Raise();
    ScaleDown();
}

void SkinCompleteButtonHandler::OnReturnButtonClicked() {
    if (!decisionsLevelBase) return;
    // The level's routine is started before the event is raised. DecisionsLevelTutorialHandler
    // listens to that event and restarts its countdown on it.
    decisionsLevelBase->StartRoutine(decisionsLevelBase->DisappearSkinCompleteButtons());
    decisionsLevelBase->OnSkinReturnButtonClicked.Raise();
}

} // namespace game
