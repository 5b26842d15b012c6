/*
 * Turns level results into JSON lines, writes them to a file and counts passes for the closing
 * summary.
 */
#include "game/autoplay/AutoplayReport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace game {

namespace {

/// Rounded to `decimals`, so the report does not carry float noise.
double Rounded(double value, int decimals) {
    // With 4 decimals, 1.23456 scales to 12345.6, rounds to 12346 and comes back as 1.2346.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

std::string AutoplayLevelReport::ToJsonLine() const {
    // The ordered type keeps the keys as inserted; plain nlohmann::json would sort them by name.
    nlohmann::ordered_json line;
    line["level"] = level;
    line["asset"] = asset;
    line["mode"] = mode;
    line["completed"] = completed;
    line["completions"] = completions;
    line["delay"] =
        delay ? nlohmann::ordered_json(Rounded(*delay, 4)) : nlohmann::ordered_json(nullptr);
    line["final_animation"] =
        finalAnimation ? nlohmann::ordered_json(*finalAnimation) : nlohmann::ordered_json(nullptr);
    line["sim_seconds"] = Rounded(simSeconds, 3);
    line["cpu_ms"] = Rounded(cpuMs, 3);
    line["error"] = error ? nlohmann::ordered_json(*error) : nlohmann::ordered_json(nullptr);
    return line.dump();
}

std::optional<std::string> WriteAutoplayReport(const std::filesystem::path& file,
                                               const std::vector<AutoplayLevelReport>& reports) {
    std::ofstream out(file, std::ios::trunc);
    for (const auto& report : reports) out << report.ToJsonLine() << '\n';
    // Flushing first brings a late write failure into the stream state, so the one test below
    // covers opening, writing and flushing.
    out.flush();
    if (!out) return "cannot write the report " + file.string();
    return std::nullopt;
}

std::string AutoplaySummary(const std::vector<AutoplayLevelReport>& reports) {
    const auto passed =
        std::count_if(reports.begin(), reports.end(), [](const auto& r) { return r.Passed(); });
    // The size is cast to signed before subtracting: 5 reports with 3 passed give "3 passed, 2
    // failed".
    return "autoplay: " + std::to_string(passed) + " passed, " +
           std::to_string(static_cast<long>(reports.size()) - passed) + " failed";
}

} // namespace game
