#pragma once

#include "app/AdsServiceOption.h"
#include "engine/time/WallClock.h"

#include <optional>
#include <string>
#include <string_view>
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
    /// The scenario file laid over the shipped default scenario; empty for the default alone.
    std::string scenarioFile;
    /// `quimbly autoplay`: play levels by following their hints on the simulated clock.
    bool autoplay = false;
    /// The autoplayer's levels as order names ("LV_1"), from `--levels LIST` (comma-separated).
    std::vector<std::string> levels;
    /// `--all`: every shipped level asset instead of `levels`.
    bool allLevels = false;
    /// `--chapter N`: after the levels, the special-level chapter numbered N is opened and its
    /// levels played; 0 for none.
    int chapter = 0;
    /// `--tour`: every visit of the tour (`game::TourVisit`), each from its own fresh data folder
    /// under the run's data folder, instead of `levels`.
    bool tour = false;
    /// `--visit NAME`: the one tour visit of that name, in this run's data folder.
    std::string visit;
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
    /// `--date INSTANT`: where the simulated device's clock starts, in its time zone; none for
    /// the fixed default.
    std::optional<engine::DeviceStart> deviceStart;
};

/// Parses the arguments; answers the error text when they are not understood.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& arguments,
                                            CommandLine& out);

const char* UsageText();

/// Reads an instant with its offset from UTC, 2026-12-24T18:00:00+01:00 (or Z for UTC); none for
/// any other form or for a moment outside 1970 to 2200.
std::optional<engine::DeviceStart> ParseDeviceStart(std::string_view text);

} // namespace app
