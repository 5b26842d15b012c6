/*
 * Runs the tour as a row of child processes, one at a time, and sums up how they went. For each
 * visit Run calls RunVisit, which prepares the folder, starts the program through RunProgram and
 * reads back the report file the child wrote. The child's exit status decides whether the visit
 * passed; the report lines only supply the reason for a failure.
 */
#include "app/AutoplayTour.h"

#include "game/autoplay/TourVisit.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <vector>

// POSIX leaves this declaration to the program; it passes the present environment on to the child.
extern char** environ;

namespace app {

namespace {

/// Runs `arguments` (the program first) without a shell; its exit status, or -1 when it could
/// not start or did not exit.
int RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // The pointers borrow from `arguments`, which outlives the call. The cast is there because
    // posix_spawn takes non-const strings.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The child writes to the same standard output, so lines still buffered here must go out
    // before its own.
    std::fflush(stdout);
    pid_t child = 0;
    // argv[0] is used as a path; posix_spawn does not search PATH for it.
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // A child ended by a signal has no exit status and counts as -1, which no real status (0 to
    // 255) can be.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

} // namespace

AutoplayTour::AutoplayTour(std::filesystem::path quimbly, std::filesystem::path dataFolder,
                           std::string reportFile)
    : quimbly_(std::move(quimbly)), dataFolder_(std::move(dataFolder)),
      reportFile_(std::move(reportFile)) {}

int AutoplayTour::Run(AutoplayOutput& output) const {
    std::string report;
    std::vector<std::string> failures;
    for (const auto& visit : game::TourVisit::All()) {
        output.Line("tour: visit " + visit.name + ": " + visit.description);
        // A failed visit does not stop the tour, and its report lines are collected too.
        const auto reason = RunVisit(visit.name, report);
        output.Line("tour: visit " + visit.name +
                    (reason.empty() ? " passed" : " failed: " + reason));
        if (!reason.empty()) failures.push_back(visit.name + ": " + reason);
    }
    if (!reportFile_.empty()) {
        std::ofstream out(reportFile_, std::ios::trunc);
        out << report;
        // A write error may show only once the buffer is flushed, so the stream is tested after
        // that.
        out.flush();
        if (!out) {
            std::fprintf(stderr, "quimbly: --report: cannot write the report %s\n",
                         reportFile_.c_str());
            return 2;
        }
    }
    const auto total = game::TourVisit::All().size();
    // With 11 visits and 2 failures this prints "9 visits passed, 2 failed", then the two reasons,
    // and the exit status is 1.
    output.Line("tour: " + std::to_string(total - failures.size()) + " visits passed, " +
                std::to_string(failures.size()) + " failed");
    for (const auto& failure : failures) output.Line("tour: FAILED " + failure);
    return failures.empty() ? 0 : 1;
}

std::string AutoplayTour::RunVisit(const std::string& name, std::string& report) const {
    const auto data = dataFolder_ / name;
    const auto reportFile = dataFolder_ / (name + "-report.jsonl");
    const auto logFile = dataFolder_ / (name + "-log.txt");
    std::error_code error;
    // What an earlier tour left must go: old data would spoil the fresh install, and an old report
    // could be read as this visit's if the child wrote none.
    std::filesystem::remove_all(data, error);
    std::filesystem::remove(reportFile, error);
    // create_directories answers false for a folder that already exists, so a folder that could
    // not be removed fails the visit here.
    if (!std::filesystem::create_directories(data, error) || error) {
        return "cannot make the data folder " + data.string();
    }
    const int status =
        RunProgram({quimbly_.string(), "autoplay", "--visit", name, "--data-dir", data.string(),
                    "--report", reportFile.string(), "--log", logFile.string()});
    // If the child wrote no report, the stream fails to open and the loop does not run.
    std::ifstream in(reportFile);
    std::string firstError;
    for (std::string line; std::getline(in, line);) {
        report += line + '\n';
        // With exceptions turned off, a line that is not JSON gives a discarded value, which is no
        // object. The line still goes into the report.
        const auto row = nlohmann::json::parse(line, nullptr, false);
        if (firstError.empty() && row.is_object() && row.contains("error") &&
            row["error"].is_string()) {
            firstError = row.value("asset", std::string()) + ": " + row["error"].get<std::string>();
        }
    }
    // A status of 0 passes the visit even when a row holds an error. Otherwise the first row with
    // an error text explains the failure better than the bare status.
    if (status == 0) return {};
    if (!firstError.empty()) return firstError;
    return status < 0 ? "the visit did not run to its end"
                      : "the visit exited with status " + std::to_string(status);
}

} // namespace app
