#pragma once

#include "app/AdsServiceOption.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool help = false;
    bool fast = false;
    double seconds = 10.0;
    std::string dataDirectory;
    std::string assetsDirectory;
    /// The remote-values file the simulated remote configurations serve; empty for the shipped
    /// defaults alone.
    std::string remoteConfigFile;
    /// `quimbly autoplay`: play levels by following their hints on the simulated clock.
    bool autoplay = false;
    /// The autoplayer's levels as order names ("LV_1"), from `--levels LIST` (comma-separated).
    std::vector<std::string> levels;
    /// `--all`: every shipped level asset instead of `levels`.
    bool allLevels = false;
    /// `--chapter N`: after the levels, the special-level chapter numbered N is opened and its
    /// levels played; 0 for none.
    int chapter = 0;
    /// The ad module's mediation service (`AdsServiceOption`).
    std::string adsService = AdsServiceOption::kDefault;
    /// Where the autoplayer writes its report (one JSON line per level); empty for none.
    std::string reportFile;
    /// Where autoplay writes its trace (one JSON line per module start result and simulated SDK
    /// call); empty for none.
    std::string traceFile;
    /// Where autoplay keeps every line it printed and every log line; empty for none.
    std::string logFile;
    /// `--verbose`: autoplay prints every log line, not only those from Warning up.
    bool verbose = false;
    /// `--boot init`: start through the studio's boot scene instead of the game scene.
    bool bootThroughInit = false;
};

/// Parses the arguments; answers the error text when they are not understood.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& arguments,
                                            CommandLine& out);

const char* UsageText();

} // namespace app
