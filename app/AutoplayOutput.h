#pragma once

#include "engine/log/EngineLog.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

namespace app {

/// Where autoplay's lines go while it is alive: the timeline to standard output, the engine's
/// log lines to standard error (from Warning up only, unless verbose), and every line of both,
/// in the order they came, to the log file when one is named. On a terminal a progress line
/// (levels played of the total) stays under the output, rewritten in place.
class AutoplayOutput {
public:
    /// An empty `logFile` writes no file.
    AutoplayOutput(bool verbose, const std::string& logFile);
    ~AutoplayOutput();
    AutoplayOutput(const AutoplayOutput&) = delete;
    AutoplayOutput& operator=(const AutoplayOutput&) = delete;

    /// Why the log file could not be opened; none when it was (or none was asked for).
    const std::optional<std::string>& Error() const { return error_; }

    /// Takes the engine log's echo over until destroyed.
    void Attach();
    /// One timeline line, without its newline.
    void Line(const std::string& line);
    /// Shows `played` of `total` levels on a terminal; `total` 0 when it is not known.
    void Progress(int played, int total);
    /// Clears the progress line for good.
    void EndProgress();

private:
    /// The calls below want `mutex_` held.
    void Echo(const engine::LogEntry& entry, const std::string& line);
    void Keep(const std::string& line);
    void ClearProgress();
    void DrawProgress();

    std::mutex mutex_;
    bool verbose_;
    /// Whether standard output is a terminal: only then is there a progress line.
    bool terminal_;
    std::FILE* file_ = nullptr;
    bool attached_ = false;
    /// The progress line's text; empty when none shows.
    std::string progress_;
    std::optional<std::string> error_;
};

} // namespace app
