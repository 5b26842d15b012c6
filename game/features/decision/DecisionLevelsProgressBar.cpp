/*
 * Shows a level's progress as a row of marks, with one layout for each step count. Init keeps the
 * level and shows one layout; later calls read the step count and current step from that level. A
 * mark must therefore be set before the level moves on to its next step.
 */
#include "game/features/decision/DecisionLevelsProgressBar.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/features/decision/DecisionLevelsEffects.h"
#include "game/features/decision/DecisionsLevelBase.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DecisionLevelsProgressBar);

// Switches images on and never off. A stepIndex of 2 shows images 0 and 1, 0 shows none, and one
// past the list stops at its end.
void BarData::ActiveStepImage(int stepIndex) const {
    for (int i = 0; i < stepIndex && i < static_cast<int>(progressImages.size()); ++i) {
        if (progressImages[i]) progressImages[i]->GetSceneObject()->SetActive(true);
    }
}

void DecisionLevelsProgressBar::Init(const engine::Ref<DecisionsLevelBase>& levelBase,
                                     int stepIndex) {
    _levelBase = levelBase;
    for (int i = 0; i < static_cast<int>(barData.size()); ++i) {
        if (barData[i].barObject) barData[i].barObject->SetActive(i == stepIndex);
    }
}

const BarData* DecisionLevelsProgressBar::CurrentLayout() const {
    if (!_levelBase) return nullptr;
    // Layouts count from 0 and step counts from 1, so a level of 3 steps uses barData[2]; a level
    // without steps gives -1 and so null.
    const int layout = _levelBase->TotalStepsCount() - 1;
    return layout >= 0 && layout < static_cast<int>(barData.size()) ? &barData[layout] : nullptr;
}

void DecisionLevelsProgressBar::SetMarkSprite(bool isCorrect) {
    const auto* layout = CurrentLayout();
    if (!layout) return;
    const int step = _levelBase->CurrentStepIndex();
    layout->ActiveStepImage(step);
    if (step < 0 || step >= static_cast<int>(layout->progressImages.size())) return;
    const auto& image = layout->progressImages[step];
    if (!image) return;
    image->GetSceneObject()->SetActive(true);
    const auto& container = _levelBase->DecisionLevelsContainerData();
    const int layoutIndex = _levelBase->TotalStepsCount() - 1;
    if (container) {
        const auto& bars = container->decisionProgressBarScriptableData.barVisualData;
        // The sprite lists are separate data and may be shorter than the layout; the mark then
        // shows with the sprite it already has.
        if (layoutIndex < static_cast<int>(bars.size()) &&
            step < static_cast<int>(bars[layoutIndex].progressSprites.size())) {
            const auto& sprites = bars[layoutIndex].progressSprites[step];
            image->SetSprite(isCorrect ? sprites.correctSprite : sprites.wrongSprite);
        }
    }
    DecisionLevelsEffects::Pulse(image->GetTransform(), 0.1f, 0.15f, engine::EaseType::InOutSine);
}

void DecisionLevelsProgressBar::ResetMarkSprite() {
    const auto* layout = CurrentLayout();
    if (!layout) return;
    const int step = _levelBase->CurrentStepIndex();
    // At step 1 this keeps image 0 on while image 1 is switched off below.
    layout->ActiveStepImage(step);
    if (step >= 0 && step < static_cast<int>(layout->progressImages.size()) &&
        layout->progressImages[step]) {
        layout->progressImages[step]->GetSceneObject()->SetActive(false);
    }
}

} // namespace game
