/*
 * Takes the reward of a finished timed challenge by looking up its complete page under the
 * challenge panel on each step and pressing the page's reward button while it is found.
 */
#include "game/autoplay/ChallengeAutoplay.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/ui/UIManager.h"
#include "game/features/timed/TimeEventCompletePage.h"
#include "game/features/timed/TimeEventPanel.h"
#include "game/features/timed/TimeLevelEventController.h"

namespace game {

ChallengeAutoplay::ChallengeAutoplay(Sink narrate) : AutoplayNarrator(std::move(narrate)) {}

bool ChallengeAutoplay::Step() {
    // Asked every frame: the look stays among the challenge panel's pages, where it opens them.
    const auto& root = GameManager::Instance;
    // A missing manager, UI manager or panel ends as a null ref, so the step returns false.
    const auto panel = root && root->UiManager ? root->UiManager->TimeEventPanel
                                               : engine::Ref<TimeEventPanel>();
    // The conditional yields a temporary, which this const reference keeps alive to the end of the
    // function.
    const auto& pages = panel ? panel->_popupParent : engine::Ref<engine::Transform>();
    if (!pages) return false;
    if (const auto complete =
            pages->GetSceneObject()->GetComponentInChildren<TimeEventCompletePage>()) {
        Press(complete->_getRewardButton, "TimeEventCompletePage._getRewardButton",
              "challenge complete: take the reward");
        // True whatever came of the press: the page counts as holding the screen until a later
        // look no longer finds it.
        return true;
    }
    return false;
}

bool ChallengeAutoplay::Running() {
    return TimeLevelEventController::IsChallengeRunning();
}

} // namespace game
