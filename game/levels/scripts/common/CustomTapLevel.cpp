/*
 * Supplies the shared steps that tap handlers combine: wiring, counting, prompts, delayed work and
 * the wrong-answer cross. Calls into the interface check for its presence first, so they do
 * nothing where a panel is missing. The cross is tracked by a flag that links its timed hiding to
 * the level's destruction.
 */
#include "game/levels/scripts/common/CustomTapLevel.h"

#include "game/core/EventManager.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LevelPromptLocalization.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/localization/TitlePanel.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/hints/HintPanel.h"
#include "game/levels/hints/HintTools.h"

namespace game {

void CustomTapLevel::Wire(const engine::Ref<game::Tap>& tap,
                          const engine::Ref<game::GameManager>& gameManager, Action onClick,
                          int slot) {
    if (tap) tap->InitializeCustomButton(gameManager, std::move(onClick), slot);
}

void CustomTapLevel::Register(const Taps& taps) {
    Mechanics.insert(Mechanics.end(), taps.begin(), taps.end());
}

void CustomTapLevel::PublishTypeOf(const engine::Ref<MechanicBase>& mechanic) {
    if (EventManager) EventManager->PublishMechanicType(HintTools::GetMechanicTypeIndex(mechanic));
}

void CustomTapLevel::Done(const kit::DelayExpr& delay) {
    CompleteByTime(Seconds(delay));
}

bool CustomTapLevel::Collect(int& counter, int target, const engine::Ref<MechanicBase>& tap) {
    LevelHint->Kill(tap);
    // Equality makes this true only on the press that lands on the target: with target 3, presses
    // one and two return false and offer the button, and the third returns true without offering
    // it.
    if (++counter == target) return true;
    HandOver(kit::HintButton::IfLive);
    return false;
}

void CustomTapLevel::ShowPrompt(const std::string& key) {
    if (!UiManager || !UiManager->TitlePanel || !UiManager->TitlePanel->LevelPromptLocalization)
        return;
    if (const auto text = UiManager->TitlePanel->LevelPromptLocalization->Text())
        text->SetText(LocalizationManagerFV::GetTranslationByKey(key));
}

void CustomTapLevel::HideHintButton() {
    if (UiManager && UiManager->HintPanel) UiManager->HintPanel->DeActivateHintButton();
}

void CustomTapLevel::FlashCross() {
    SetCross(true);
    // Capturing this is sound because Later wraps the steps in a weak action on the level, so they
    // are skipped once it is gone.
    Later(kit::Sec(1), [this] { SetCross(false); });
}

void CustomTapLevel::SetCross(bool isShown) {
    // Recorded on both showing and hiding, so OnDestroy touches the shared cross only while this
    // level has it up.
    crossShown_ = isShown;
    ShowCross(isShown);
}

engine::Sequence CustomTapLevel::EndlessSequence() {
    auto sequence = engine::Sequence::Create();
    sequence.SetTarget(GetSceneObject()).SetLoops(-1);
    return sequence;
}

void CustomTapLevel::OnDestroy() {
    // The cross is the UI's: a level released within its second must not leave it shown.
    if (crossShown_) SetCross(false);
    KitLevel::OnDestroy();
}

int CustomTapLevel::CountPress() {
    IncreaseCounter();
    return CounterCurrentLevel;
}

} // namespace game
