#pragma once

#include <functional>
#include <string>

namespace game {

/// Plays the trivia quiz the way a player who knows the answers would: takes the offer (which
/// opens the hub and starts its playable chapter), answers every page right, presses next on
/// the win panel (restart on a fail panel) and leaves the hub for the main list again.
class TriviaAutoplay {
public:
    /// `narrate` receives one timeline line per action; may be empty.
    explicit TriviaAutoplay(std::function<void(const std::string&)> narrate);

    /// One look at the mode: acts when something takes an action. True while the mode or its
    /// hub holds the screen, so the caller makes no normal move.
    bool Step();
    /// Chapters won since construction.
    int Won() const { return won_; }

private:
    void Narrate(const std::string& line) const;

    std::function<void(const std::string&)> narrate_;
    int won_ = 0;
};

} // namespace game
