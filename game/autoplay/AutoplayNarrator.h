#pragma once

#include "engine/object/Ref.h"
#include "game/autoplay/AutoplayReport.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Selectable;
} // namespace engine

namespace game {

/// Base of the side-mode autoplayers: hands their timeline lines to the autoplayer's sink, and
/// presses the mode's controls as a player would, keeping why the last press could not be made.
class AutoplayNarrator {
public:
    /// Receives one timeline line per action; may be empty.
    using Sink = std::function<void(const std::string&)>;

    /// Why the mode's last press could not be made (a control missing, hidden or off); none
    /// after a press that went through. A flow that holds names it when it gives up.
    const std::optional<std::string>& Holding() const { return holding_; }
    /// Forgets the last refusal (a new level comes up).
    void ForgetHolding() { holding_.reset(); }
    /// The report lines of the mode's levels completed since the last call.
    std::vector<AutoplayLevelReport> TakeCompleted() { return std::exchange(completed_, {}); }

protected:
    explicit AutoplayNarrator(Sink sink) : sink_(std::move(sink)) {}

    void Narrate(const std::string& line) const {
        if (sink_) sink_(line);
    }
    /// Narrates `line` and presses `control` (named `name` in a refusal); false, with the
    /// refusal kept and nothing narrated, when it takes no press.
    bool Press(const engine::Ref<engine::Selectable>& control, const std::string& name,
               const std::string& line);

    /// Keeps a completed level of the mode: `level` its name, `asset` its data, `seconds`
    /// simulated from its start.
    void Completed(std::string level, std::string asset, std::string mode, double seconds);

private:
    Sink sink_;
    std::vector<AutoplayLevelReport> completed_;
    std::optional<std::string> holding_;
};

} // namespace game
