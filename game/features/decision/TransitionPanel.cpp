/*
 * Plays the closing wipe with two independent timers: a 2 s sequence that ends by destroying the
 * panel's object, and a 0.8 s call that tells the manager the transition is complete.
 */
#include "game/features/decision/TransitionPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/WeakAction.h"
#include "game/features/decision/DecisionLevelsManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TransitionPanel);

void TransitionPanel::Init() {
    _transitionSequence = engine::Sequence::Create();
    if (transitionImage && targetTransform) {
        _transitionSequence.Append(engine::Tween::MoveLocal(transitionImage->GetTransform(),
                                                            targetTransform->LocalPosition(), 2.f)
                                       .SetEase(engine::EaseType::Linear));
    } else {
        // Without an image or a target, an empty interval keeps the same 2 s, so the panel still
        // destroys itself on time.
        _transitionSequence.AppendInterval(2.f);
    }
    _transitionSequence.OnComplete(
        WeakAction(*this, [](TransitionPanel& self) { engine::Destroy(self.GetSceneObject()); }));
    // Independent of the panel: the teardown it starts also clears the panels.
    auto manager = DecisionLevelsManager;
    // Captures the manager rather than the panel, and is not part of _transitionSequence, so
    // killing that sequence in Dispose does not cancel it.
    engine::Tween::DelayedCall(0.8f, [manager] {
        if (manager) manager->OnTransitionCompleted.Raise();
    }).SetIgnoreTimeScale();
}

} // namespace game
