/*
 * Builds a scrolling row of chapter buttons and moves it to the first locked chapter. Each load
 * destroys the old buttons, creates new ones, reorders the completed ones, scrolls, and only then
 * connects clicks and initialises. `buttons` stays in chapter order while the children of
 * `scrollviewContent` are rearranged, so an index into one is not an index into the other.
 * `TryScaleUpLatestCompletedChapter` works on the buttons of the latest load.
 */
#include "game/features/specials/SpecialLevelChapterScrolviewController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/features/specials/SpecialLevelsManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelChapterScrolviewController);

namespace special_level_chapter_scrolview_controller {
/// The completion panel's glide: it starts this far before the target, after a wait.
constexpr float kGlideLead = 0.1f;
constexpr float kGlideDelay = 1.f;
constexpr float kGlideSeconds = 1.5f;
} // namespace special_level_chapter_scrolview_controller

namespace slcsc = special_level_chapter_scrolview_controller;

void SpecialLevelChapterScrolviewController::LoadScrollview(
    SpecialLevelChapterButton::ChapterAction onClick) {
    Clear();
    const auto& chapters = GetAllSpecialChapters();
    std::vector<std::size_t> completed;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const auto made = engine::Resources::Instantiate(chapterButtonPrefab, scrollviewContent);
        const auto button = made.root ? made.root->GetComponent<SpecialLevelChapterButton>()
                                      : engine::Ref<SpecialLevelChapterButton>();
        if (!button) {
            engine::EngineLog::Error("SpecialLevelChapterScrolviewController: the button "
                                     "template '" +
                                     chapterButtonPrefab + "' does not create a chapter button");
            // The created object is removed so no stray child stays in the row. The load ends here
            // because every chapter uses the same template.
            if (made.root) engine::Destroy(made.root);
            return;
        }
        // A chapter without a configured position gets 1, the same value used as the target when
        // no chapter is locked.
        const float x = i < normalizedXPositions.size() ? normalizedXPositions[i] : 1.f;
        button->NormalizedPositionInScrollView = engine::Vector2{x, 1.f};
        // This stores the chapter in the button, which both the search for a locked chapter and
        // `Initialize` below rely on.
        button->PrepareButtonAtFirst(chapters[i]);
        buttons.push_back(button);
        if (chapters[i] && chapters[i]->IsCompleted()) completed.push_back(i);
    }
    // Each move puts a button in front of those moved before it, so the order reverses. With
    // chapters 0 to 3 and 0 and 2 completed, the row becomes 2, 0, 1, 3.
    for (const auto position : completed) buttons[position]->GetTransform()->SetAsFirstSibling();
    float target = 1.f;
    for (const auto& button : buttons) {
        // The search runs in chapter order, not in the order seen on screen, and stops at the
        // first locked chapter.
        if (button->Chapter() && !button->Chapter()->IsUnlocked()) {
            target = button->NormalizedPositionInScrollView.x;
            break;
        }
    }
    AutoScrollTo(target);
    for (const auto& button : buttons) {
        button->SetOnClick(onClick);
        // The null action is deliberate: the button passes its own click handler to its base and
        // runs the `onClick` set just above.
        button->Initialize(GameManager, nullptr, true);
    }
}

void SpecialLevelChapterScrolviewController::LoadScrollviewWithChapterPicks() {
    if (GameManager && GameManager->SpecialLevelsManager) {
        LoadScrollview(GameManager->SpecialLevelsManager->ChapterPickAction());
    }
}

void SpecialLevelChapterScrolviewController::Clear() {
    // The references go first, so the list never holds buttons whose objects are being destroyed.
    buttons.clear();
    _currentButton = {};
    if (!scrollviewContent) return;
    // At once, so the new buttons are the only children.
    for (int i = scrollviewContent->ChildCount() - 1; i >= 0; --i) {
        // Counting down keeps the remaining indices valid, since removing a child shifts only
        // those after it.
        engine::ObjectWorld::Current().DestroyNow(
            scrollviewContent->GetChild(i)->GetSceneObject().Shared());
    }
}

void SpecialLevelChapterScrolviewController::ResfreshButtonsSelectedState(const Chapter& chapter) {
    for (const auto& button : buttons) button->SetButtonSelected(button->Chapter() == chapter);
}

void SpecialLevelChapterScrolviewController::TryScaleUpLatestCompletedChapter() {
    const auto manager =
        GameManager ? GameManager->SpecialLevelsManager : engine::Ref<SpecialLevelsManager>();
    if (!manager) return;
    // Counts the completed chapters that precede the current one in chapter order; that count
    // becomes its child index. If 0, 2 and 3 are completed and 3 is current, the load left 3, 2,
    // 0, 1, and moving 3 to index 2 gives 2, 0, 3, 1. When the current chapter is not completed,
    // nothing moves.
    int completedBefore = 0;
    for (const auto& button : buttons) {
        const auto& chapter = button->Chapter();
        if (!chapter || !chapter->IsCompleted()) continue;
        if (chapter == manager->currentSpecialLevelChapter) {
            _currentButton = button;
            button->GetTransform()->SetSiblingIndex(completedBefore);
            button->ScaleUpTween();
            return;
        }
        ++completedBefore;
    }
}

engine::Ref<SpecialLevelChapterButton>
SpecialLevelChapterScrolviewController::GetButtonByChapterData(const Chapter& chapter) const {
    for (const auto& button : buttons) {
        if (button->Chapter() == chapter) return button;
    }
    return {};
}

void SpecialLevelChapterScrolviewController::AutoScrollTo(float x) {
    if (!scrollRect) return;
    if (!_isChapterCompletionPanelScroll) {
        scrollRect->SetNormalizedPosition(engine::Vector2{x, 1.f});
        return;
    }
    // Clamped so the start never lies before the left end: a target of 0.5 starts at 0.4, a target
    // of 0.05 at 0.
    const float start = x - slcsc::kGlideLead > 0.f ? x - slcsc::kGlideLead : 0.f;
    scrollRect->SetNormalizedPosition(engine::Vector2{start, 1.f});
    ScrollToTarget(x);
}

void SpecialLevelChapterScrolviewController::ScrollToTarget(float x) {
    // An earlier glide would otherwise keep writing the position alongside the new one.
    scrollTween_.Kill();
    // The tween's functions hold their own copy of the reference and test it at every step,
    // because the glide outlasts this call by 2.5 s. The vertical position is read back and
    // rewritten unchanged.
    const auto scroll = scrollRect;
    scrollTween_ =
        engine::Tween::To([scroll] { return scroll ? scroll->NormalizedPosition().x : 0.f; },
                          [scroll](float value) {
                              if (scroll) {
                                  scroll->SetNormalizedPosition(
                                      engine::Vector2{value, scroll->NormalizedPosition().y});
                              }
                          },
                          x, slcsc::kGlideSeconds)
            .SetEase(engine::EaseType::InOutSine)
            .SetDelay(slcsc::kGlideDelay)
            .SetTarget(scrollRect);
}

const std::vector<SpecialLevelChapterScrolviewController::Chapter>&
SpecialLevelChapterScrolviewController::GetAllSpecialChapters() const {
    // The method returns a reference, so the empty result must outlive the call; a local vector
    // would leave the caller with a dangling one.
    static const std::vector<Chapter> kNone;
    const auto manager =
        GameManager ? GameManager->SpecialLevelsManager : engine::Ref<SpecialLevelsManager>();
    return manager ? manager->GetAllSpecialLevelChapters() : kNone;
}

std::vector<SpecialLevelChapterScrolviewController::Chapter>
SpecialLevelChapterScrolviewController::GetAllLockedSpecialChapters() const {
    const auto manager =
        GameManager ? GameManager->SpecialLevelsManager : engine::Ref<SpecialLevelsManager>();
    return manager ? manager->GetAllLockedSpecialLevelChapters() : std::vector<Chapter>();
}

void SpecialLevelChapterScrolviewController::OnDestroy() {
    // Stopped before the rest is torn down, so a waiting or running glide does not move the view
    // afterwards.
    scrollTween_.Kill();
    buttons.clear();
    CustomBehaviour::OnDestroy();
}

} // namespace game
