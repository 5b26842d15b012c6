/*
 * Dresses a character in a stored outfit, shows it with a random quote and a turning shine, and
 * fades it out after the next button is clicked. CheckCanActivate tells from the save data whether
 * there is an outfit to wear. Init picks the quote at once and queues Show, which does the
 * dressing, starts the animation and subscribes Close to the button event. OnDisable undoes what
 * Show started: scale, tween and subscription.
 */
#include "game/features/leftorright/LeftOrRightClaimPanelContainer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/MainThreadQueue.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/tools/TemplateUtilities.h"
#include "game/features/leftorright/LeftOrRightSaveDataManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LeftOrRightClaimPanelContainer);

bool LeftOrRightClaimPanelContainer::CheckCanActivate() {
    const auto& root = GameManager::Instance;
    const auto& saves = root ? root->LeftOrRightSaveDataManager : engine::Ref<LeftOrRightSaveDataManager>();
    // Written on each call, so it follows the latest answer; with no save manager the answer is
    // false.
    IsUsed = enable && saves && !saves->LeftOrRightLevelSkinData().leftOrRightSkinDictionary.empty();
    return IsUsed;
}

void LeftOrRightClaimPanelContainer::Init() {
    SetBalloonText();
    engine::MainThreadQueue::Post(WeakAction(*this, &LeftOrRightClaimPanelContainer::Show));
}

void LeftOrRightClaimPanelContainer::Show() {
    GetSceneObject()->SetActive(true);
    MergeSkins(skeleton);
    SkeletonTools::Switch(skeleton, 3, true, true);
    CheckAutoNextLevel();
    StartShine();
    ToggleEvents(true);
    // OnDisable shrinks the character to zero, so its size is set again on each showing. The alpha
    // needs the same, because FadeOut leaves it at 0.
    if (skeleton) skeleton->GetTransform()->SetLocalScale({0.75f, 0.75f, 0.75f});
    if (canvasGroup) canvasGroup->SetAlpha(1.f);
}

void LeftOrRightClaimPanelContainer::SetBalloonText() {
    if (!balloonText || quoteData.Quotes().empty()) return;
    const auto term = TemplateUtilities::GetRandom(quoteData.Quotes());
    // A term without a translation is shown as it is.
    balloonText->SetText(LocalizationManagerFV::Translate(term).value_or(term));
}

void LeftOrRightClaimPanelContainer::MergeSkins(const engine::Ref<engine::Skeleton>& target) const {
    const auto& root = GameManager::Instance;
    const auto& saves = root ? root->LeftOrRightSaveDataManager : engine::Ref<LeftOrRightSaveDataManager>();
    const auto container = saves ? saves->CurrentSelectionContainerToUse() : nullptr;
    if (!target || !container || container->selectionData.empty()) return;
    const auto* outfit = saves->LeftOrRightLevelSkinData().LastOutfit();
    if (!outfit || outfit->empty()) return;
    // Stored choices pair with the catalogue's records by position; records past a shorter
    // list keep their default skin.
    std::vector<std::string> skins;
    // With six records and four stored choices, records 0 to 3 take the chosen side's skin and 4
    // and 5 their default; choices beyond the last record are not read.
    for (std::size_t i = 0; i < container->selectionData.size(); ++i) {
        const auto& contents = container->selectionData[i].selectionContents;
        if (i >= outfit->size()) {
            skins.push_back(contents.defaultSkin);
            continue;
        }
        skins.push_back(contents.Side((*outfit)[i].isLeftSelected).skinName);
    }
    target->MergeSkins(skins);
}

void LeftOrRightClaimPanelContainer::CheckAutoNextLevel() {
    const auto& root = GameManager::Instance;
    if (root && root->FernvaleConfig() && root->FernvaleConfig()->autoNextLevel && nextLevelButton) {
        nextLevelButton->SetActive(false);
    }
}

void LeftOrRightClaimPanelContainer::StartShine() {
    // Ends an earlier turn first, so that two tweens don't rotate the same transform.
    shineTween_.Kill(true);
    if (!shine) return;
    const auto transform = shine->GetTransform();
    transform->SetLocalEulerAngles({});
    // Each loop adds 180 degrees in 2.5 s to where the last one ended, so a whole turn takes 5 s;
    // linear easing keeps the speed even across the joins.
    shineTween_ = engine::Tween::RotateLocal(transform, {0.f, 0.f, 180.f}, 2.5f, engine::RotationMode::Full)
                      .SetEase(engine::EaseType::Linear)
                      .SetLoops(-1, engine::LoopType::Incremental);
}

void LeftOrRightClaimPanelContainer::ToggleEvents(bool isToggled) {
    // Dropping the old subscription first means that a repeated call still leaves just one.
    nextClicked_.Disconnect();
    const auto& root = GameManager::Instance;
    if (!isToggled || !root || !root->EventManager) return;
    nextClicked_ = engine::ScopedSubscription(root->EventManager->OnClickedNextButton,
                                              WeakAction(*this, &LeftOrRightClaimPanelContainer::Close));
}

void LeftOrRightClaimPanelContainer::Close() {
    StartRoutine(FadeOut());
}

engine::Routine LeftOrRightClaimPanelContainer::FadeOut() {
    co_await engine::WaitSeconds(1.0);
    // The fade takes 0.25 s, so the container is invisible about 1.25 s after Close; this routine
    // leaves the scene object active.
    if (canvasGroup) engine::Tween::To(canvasGroup, &engine::CanvasGroup::Alpha, &engine::CanvasGroup::SetAlpha, 0.f, 0.25f);
}

void LeftOrRightClaimPanelContainer::OnDisable() {
    if (skeleton) skeleton->GetTransform()->SetLocalScale({});
    shineTween_.Kill();
    ToggleEvents(false);
}

} // namespace game
