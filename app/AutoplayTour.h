#pragma once

#include "app/AutoplayOutput.h"

#include <filesystem>
#include <string>

namespace app {

/// `quimbly autoplay --tour`: runs each tour visit as its own `quimbly autoplay --visit NAME`,
/// so that each starts from a fresh install: its data folder is a new subfolder of `dataFolder`
/// named after it. The visits print their timelines in turn and keep their logs next to their
/// folders ("chapter-log.txt"); their report lines go, in visit order, to `reportFile` (none
/// when empty).
class AutoplayTour {
public:
    AutoplayTour(std::filesystem::path quimbly, std::filesystem::path dataFolder,
                 std::string reportFile);

    /// Makes every visit; the exit status: 0 when all passed, 1 when one failed (each failure
    /// is told with the visit and its reason), 2 when the report cannot be written.
    int Run(AutoplayOutput& output) const;

private:
    /// The reason visit `name` failed; empty when it passed. Its report lines are added to
    /// `report`.
    std::string RunVisit(const std::string& name, std::string& report) const;

    std::filesystem::path quimbly_;
    std::filesystem::path dataFolder_;
    std::string reportFile_;
};

} // namespace app
