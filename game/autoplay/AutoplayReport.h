#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// What the autoplayer found for one level: one line of its report.
struct AutoplayLevelReport {
    /// The registered class name of the level script ("Level_1"); empty when none came up.
    std::string level;
    /// The asset key the game loaded ("Level_LV_1"), or the one asked for when none loaded.
    std::string asset;
    /// How the level was reached: "main" (the level order), "chapter" (a special-level
    /// chapter), "decision", "left-or-right", "trivia", "challenge" or "mission".
    std::string mode = "main";
    /// The level completed and its next-level panel showed.
    bool completed = false;
    /// Completion calls of the level (each raises the level's typed next-level panel event).
    int completions = 0;
    /// Seconds passed to the last completion call; 0 without one; none for a left-or-right
    /// level, which completes without such a call.
    std::optional<float> delay = 0.f;
    /// Index in its skeleton data of the animation on track 0 of the level's `Skeleton_0` when
    /// the next-level panel appeared; none without a skeleton, an animation or the panel.
    std::optional<int> finalAnimation;
    /// Simulated seconds from the level in play to its next-level panel (or to the give-up).
    double simSeconds = 0.0;
    /// Milliseconds of this thread's CPU time over the same span.
    double cpuMs = 0.0;
    /// Why the level failed; none when it passed.
    std::optional<std::string> error;

    /// Completed with no error.
    bool Passed() const { return completed && !error; }
    /// The report line: `{"level", "asset", "mode", "completed", "completions", "delay",
    /// "final_animation", "sim_seconds", "cpu_ms", "error"}` in that order, on one line, no
    /// newline.
    std::string ToJsonLine() const;
};

/// Writes one report line per level to `file` (replaced); the error text when it cannot.
std::optional<std::string> WriteAutoplayReport(const std::filesystem::path& file,
                                               const std::vector<AutoplayLevelReport>& reports);
/// The closing line: "autoplay: N passed, M failed".
std::string AutoplaySummary(const std::vector<AutoplayLevelReport>& reports);

} // namespace game
