#include "app/Timeline.h"

#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"

#include <string>

namespace app {

namespace {

/// The running level's asset key ("Level_LV_1"), or its number alone without a creator.
std::string CurrentLevelKey() {
    const auto& root = game::GameManager::Instance;
    const auto levels = root ? root->LevelManager : engine::Ref<game::LevelManager>();
    if (!levels) return "?";
    const std::string prefix = levels->CurrentCreator ? levels->CurrentCreator->levelKeyPrefix : "";
    return prefix + levels->currentLevelId;
}

} // namespace

bool Timeline::Attach() {
    const auto& root = game::GameManager::Instance;
    if (!root || !root->EventManager) return false;
    auto& hub = *root->EventManager;
    subscriptions_.emplace_back(hub.OnPlayScreen, [this] {
        ++levelsStarted_;
        Line("level in play", CurrentLevelKey());
    });
    subscriptions_.emplace_back(hub.OnCompleteLevel, [this] {
        ++levelsCompleted_;
        Line("level completed", CurrentLevelKey());
    });
    subscriptions_.emplace_back(hub.OnShowNextLevelPanel, [this] {
        ++panelsShown_;
        Line("next-level panel", CurrentLevelKey());
    });
    return true;
}

void Timeline::Line(const char* what, const std::string& level) {
    std::fprintf(out_, "[%8.3f] %s: %s\n", engine::Time::Elapsed(), what, level.c_str());
}

} // namespace app
