#pragma once

#include <functional>
#include <string>

namespace game {

/// Plays the decision levels the way a player who knows the answers would: presses the offer's
/// play button, picks a right button of every step once the step takes picks (a free one before
/// a rewarded one), confirms skin steps, restarts from a fail panel and presses next on the win
/// panel. The normal level is released while a decision level runs and loaded again after it.
class DecisionLevelAutoplay {
public:
    /// `narrate` receives one timeline line per action; may be empty.
    explicit DecisionLevelAutoplay(std::function<void(const std::string&)> narrate);

    /// One look at the mode: acts when something takes an action. True while the mode holds the
    /// screen (its offer open, a decision level live), so the caller makes no normal move.
    bool Step();
    /// Decision levels finished through their win panel since construction.
    int Finished() const { return finished_; }

private:
    void Narrate(const std::string& line) const;

    std::function<void(const std::string&)> narrate_;
    int finished_ = 0;
};

} // namespace game
