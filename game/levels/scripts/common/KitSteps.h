#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <string_view>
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

/// When a row's opening sound plays: once the hints are set up, as openings do, or just
/// before.
enum class OpeningAt { AfterHints, BeforeHints };

/// A sound step of a row: every cue, nothing, or a few cues in order, each played once after
/// its own frame delay.
class Sound {
public:
    /// Most cues one step names.
    static constexpr int kMaxCues = 4;

    constexpr Sound() = default;

    static constexpr Sound All() {
        Sound sound;
        sound.all_ = true;
        return sound;
    }
    static constexpr Sound None() { return {}; }
    static constexpr Sound Cue(int position) { return Cues({position}); }
    static constexpr Sound Cues(std::initializer_list<int> positions) {
        assert(positions.size() <= kMaxCues && "a sound step names at most kMaxCues cues");
        Sound sound;
        for (const int position : positions) {
            sound.cues_[sound.count_++] = static_cast<std::int8_t>(position);
        }
        return sound;
    }

    /// Every cue (`PlayAllLevelAudios`) rather than the listed ones.
    constexpr bool IsAll() const { return all_; }
    /// The cue positions it names in play order (every cue names none of its own).
    std::vector<int> Positions() const { return {cues_.begin(), cues_.begin() + count_}; }
    constexpr bool operator==(const Sound&) const = default;

private:
    bool all_ = false;
    std::array<std::int8_t, kMaxCues> cues_{};
    std::uint8_t count_ = 0;
};

/// Asset field names of the sprites beside a level's cover that its success switches off
/// (`coverMan`, `Cover2`); empty names stand for no sprite.
using FurtherCovers = std::array<std::string_view, 2>;

} // namespace game::kit
