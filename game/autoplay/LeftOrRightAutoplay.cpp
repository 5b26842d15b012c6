/*
 * Plays left-or-right levels through their panel, one look per Step, and learns of their end from
 * the level-complete event. The completed_ flag joins the two: the event sets it, and Step then
 * returns false until Reset clears it.
 */
#include "game/autoplay/LeftOrRightAutoplay.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/features/leftorright/LeftOrRightLevel.h"
#include "game/features/leftorright/LeftOrRightPanel.h"
#include "game/features/leftorright/LeftOrRightSelectionContainer.h"
#include "game/features/leftorright/LeftOrRightSocialPage.h"
#include "game/features/leftorright/SnapshotPage.h"
#include "game/levels/LevelManager.h"

namespace game {

LeftOrRightAutoplay::LeftOrRightAutoplay(Sink narrate) : AutoplayNarrator(std::move(narrate)) {
    const auto& root = GameManager::Instance;
    // The subscription is made only here, so the GameManager and its EventManager must exist
    // before this object is built; without them completed_ stays false.
    if (!root || !root->EventManager) return;
    completeLevel_ = engine::ScopedSubscription(root->EventManager->OnCompleteLevel, [this] {
        const auto levels = GameManager::LevelsOf();
        // A completion counts only while the current level is a left-or-right one.
        if (!levels || !levels->CurrentLevel.As<LeftOrRightLevel>()) return;
        completed_ = true;
        Narrate("left-or-right level completed");
    });
}

bool LeftOrRightAutoplay::Step() {
    const auto levels = GameManager::LevelsOf();
    const auto level =
        levels ? levels->CurrentLevel.As<LeftOrRightLevel>() : engine::Ref<LeftOrRightLevel>();
    if (!level || completed_) return false;
    const auto& panel = level->GetPanel();
    if (!panel) return true;
    // Steps up to and including MAX_STEP_COUNT are choices; past it, only the snapshot page is
    // left to press.
    if (level->CurrentStep <= LeftOrRightLevel::MAX_STEP_COUNT) {
        if (!panel->CanSelect()) return true;
        // Right is taken only when left is Rewarded and right is not. With both Rewarded the
        // second test holds, so left is pressed.
        const bool left = panel->GetLeftContentType() != ContentType::Rewarded ||
                          panel->GetRightContentType() == ContentType::Rewarded;
        Press(left ? panel->leftButton : panel->rightButton,
              left ? "LeftOrRightPanel.leftButton" : "LeftOrRightPanel.rightButton",
              "left-or-right step " + std::to_string(level->CurrentStep) + ": " +
                  (left ? "left" : "right"));
        return true;
    }
    const auto social = panel->GetSocialPage();
    const auto snapshot = social ? social->snapshotPage : engine::Ref<SnapshotPage>();
    if (snapshot && snapshot->GetSceneObject()->ActiveInHierarchy()) {
        Press(snapshot->nextButton, "SnapshotPage.nextButton", "left-or-right snapshot: next");
    }
    return true;
}

} // namespace game
