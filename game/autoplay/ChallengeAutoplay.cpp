#include "game/autoplay/ChallengeAutoplay.h"

#include "engine/object/SceneObject.h"
#include "game/features/timed/TimeEventCompletePage.h"
#include "game/features/timed/TimeLevelEventController.h"

namespace game {

ChallengeAutoplay::ChallengeAutoplay(Sink narrate) : AutoplayNarrator(std::move(narrate)) {}

bool ChallengeAutoplay::Step() {
    if (const auto complete = engine::SceneObject::FindObjectOfType<TimeEventCompletePage>()) {
        Press(complete->_getRewardButton, "TimeEventCompletePage._getRewardButton",
              "challenge complete: take the reward");
        return true;
    }
    return false;
}

bool ChallengeAutoplay::Running() {
    return TimeLevelEventController::IsChallengeRunning();
}

} // namespace game
