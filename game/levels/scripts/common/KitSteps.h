#pragma once

#include <vector>

namespace game::kit {

/// The action a level hands to a completing mechanic: its own callback (cb), an action bound
/// straight to `LevelBase::PlayAllLevelAudios` (All as an argument), or none.
enum class Act { Callback, All, None };

/// Whether a skeleton switch loops.
enum class Loop : bool { No, Yes };

/// How a finished item leaves the level before its hint is killed.
enum class RetireBy { Hide, Disable, None };

/// How the hint button comes back for the next step: only while a live hint remains
/// (`LevelHint::ShowHintBtn`), or unconditionally (`HintPanel::ActivateHintButton`).
enum class HintButton { IfLive, Always };

/// The sound step of a callback: every cue, one cue, or nothing.
struct Sound {
    /// -1 for every cue (`PlayAllLevelAudios`); -2 for none; else the cue position.
    int cue = -1;

    static constexpr Sound All() { return {-1}; }
    static constexpr Sound None() { return {-2}; }
    static constexpr Sound Cue(int position) { return {position}; }

    /// The cue positions it names (every cue names none of its own).
    std::vector<int> Cues() const { return cue >= 0 ? std::vector<int>{cue} : std::vector<int>{}; }
    constexpr bool operator==(const Sound&) const = default;
};

} // namespace game::kit
