#pragma once

#include "engine/util/Event.h"

#include <cstdio>
#include <vector>

namespace app {

/// Prints the game's level road as it happens, one line each, stamped with the game time: a
/// level in play, a level completed, the level-complete panel event. Follows the game scene's
/// hub from `Attach` until destroyed.
class Timeline {
public:
    explicit Timeline(std::FILE* out) : out_(out) {}
    /// Follows the current game scene; false when there is none.
    bool Attach();

    int LevelsStarted() const { return levelsStarted_; }
    int LevelsCompleted() const { return levelsCompleted_; }
    int PanelsShown() const { return panelsShown_; }

private:
    void Line(const char* what, const std::string& level);

    std::FILE* out_;
    std::vector<engine::ScopedSubscription> subscriptions_;
    int levelsStarted_ = 0;
    int levelsCompleted_ = 0;
    int panelsShown_ = 0;
};

} // namespace app
