/*
 * Merges the timeline, the engine's log lines and a progress line into the terminal and the log
 * file. Line and the sink set by Attach may run on different threads, so each public writer takes
 * the mutex and then calls the private helpers, which take no lock themselves. Text that goes out
 * while progress shows is framed by ClearProgress and DrawProgress, which keeps the progress line
 * last.
 */
#include "app/AutoplayOutput.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace app {

AutoplayOutput::AutoplayOutput(bool verbose, const std::string& logFile)
    : verbose_(verbose), terminal_(isatty(fileno(stdout)) == 1) {
    if (logFile.empty()) return;
    // Mode "w" empties a log file left by an earlier run.
    file_ = std::fopen(logFile.c_str(), "w");
    if (!file_) error_ = "cannot write '" + logFile + "': " + std::strerror(errno);
}

AutoplayOutput::~AutoplayOutput() {
    // The sink points into this object, so it goes first, and before the lock because the sink
    // takes the same mutex.
    if (attached_) engine::EngineLog::SetEchoSink({});
    std::lock_guard lock(mutex_);
    ClearProgress();
    if (file_) std::fclose(file_);
}

void AutoplayOutput::Attach() {
    attached_ = true;
    engine::EngineLog::SetEchoSink([this](const engine::LogEntry& entry, const std::string& line) {
        std::lock_guard lock(mutex_);
        Echo(entry, line);
    });
}

void AutoplayOutput::Line(const std::string& line) {
    std::lock_guard lock(mutex_);
    // The file gets the line alone, without the progress text or its escape codes.
    Keep(line);
    ClearProgress();
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    DrawProgress();
}

void AutoplayOutput::Progress(int played, int total) {
    std::lock_guard lock(mutex_);
    // With no terminal progress_ stays empty, which turns ClearProgress and DrawProgress into
    // no-ops.
    if (!terminal_) return;
    // The old text is erased first, or a shorter new one would leave its tail behind. Progress(3,
    // 10) shows "autoplay: 3 of 10 levels played", and Progress(3, 0) shows "autoplay: 3 levels
    // played".
    ClearProgress();
    progress_ = "autoplay: " + std::to_string(played) +
                (total > 0 ? " of " + std::to_string(total) : std::string()) + " levels played";
    DrawProgress();
}

void AutoplayOutput::EndProgress() {
    std::lock_guard lock(mutex_);
    // Erase before emptying the text: ClearProgress does nothing once progress_ is empty.
    ClearProgress();
    progress_.clear();
}

void AutoplayOutput::Echo(const engine::LogEntry& entry, const std::string& line) {
    // Kept before the severity test, so the file also has the ordinary lines that are not printed.
    Keep(line);
    if (!verbose_ && entry.severity == engine::LogSeverity::Ordinary) return;
    ClearProgress();
    // The timeline before it stays before it where both streams end up in one place.
    std::fflush(stdout);
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
    DrawProgress();
    // A warning may come right before a crash: what led up to it stays in the file.
    if (file_ && entry.severity != engine::LogSeverity::Ordinary) std::fflush(file_);
}

void AutoplayOutput::Keep(const std::string& line) {
    if (!file_) return;
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
}

void AutoplayOutput::ClearProgress() {
    if (progress_.empty()) return;
    // Back to the line's start, and erase to its end.
    std::fputs("\r\033[K", stdout);
    std::fflush(stdout);
}

void AutoplayOutput::DrawProgress() {
    if (progress_.empty()) return;
    std::fputs(("\r" + progress_).c_str(), stdout);
    // The progress text has no newline, so without a flush it could sit in the buffer.
    std::fflush(stdout);
}

} // namespace app
