/*
 * Shows the game-over text and then restarts the level without input. Init slides the text through
 * the screen, while ScaleGameOver grows it in place; both keep their animation in
 * _gameOverSequence, whose completion calls RestartLevel.
 */
#include "game/features/decision/DecisionLevelsGameOverPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/WeakAction.h"
#include "game/features/decision/DecisionLevelsManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DecisionLevelsGameOverPanel);

void DecisionLevelsGameOverPanel::Init() {
    if (!gameOverText) return;
    const auto text = gameOverText->GetTransform();
    auto position = text->LocalPosition();
    // Only Y is animated: from 4000 down to 0, then on to -4000. With the default delay the
    // restart comes after 0.75 + 1 + 0.75 = 2.5 s.
    text->SetLocalPosition({position.x, 4000.f, position.z});
    SetText("DM_GAME_OVER", gameOverText, true);
    _gameOverSequence = engine::Sequence::Create();
    _gameOverSequence
        .Append(engine::Tween::MoveLocal(text, engine::VectorAxis::Y, 0.f, 0.75f)
                    .SetEase(engine::EaseType::OutBack))
        .AppendInterval(delayToAutoDispose)
        .Append(engine::Tween::MoveLocal(text, engine::VectorAxis::Y, -4000.f, 0.75f)
                    .SetEase(engine::EaseType::InBack))
        .OnComplete(WeakAction(*this, &DecisionLevelsGameOverPanel::RestartLevel));
}

void DecisionLevelsGameOverPanel::ScaleGameOver() {
    if (!gameOverText) return;
    const auto text = gameOverText->GetTransform();
    text->SetLocalScale({});
    // Stops the slide begun by Init, whose completion would otherwise request a restart of its
    // own. This variant takes 0.3 + 1 = 1.3 s.
    _gameOverSequence.Kill();
    _gameOverSequence = engine::Sequence::Create();
    _gameOverSequence
        .Append(engine::Tween::Scale(text, 1.f, 0.3f).SetEase(engine::EaseType::OutBack))
        .AppendInterval(delayToAutoDispose)
        .OnComplete(WeakAction(*this, &DecisionLevelsGameOverPanel::RestartLevel));
}

void DecisionLevelsGameOverPanel::RestartLevel() {
    if (DecisionLevelsManager) DecisionLevelsManager->RestartLevel();
}

} // namespace game
