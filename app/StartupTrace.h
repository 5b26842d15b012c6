#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

/// What autoplay tells of the start-up: one timeline line per module start result, and, with a
/// trace file, one JSON line per module start result
/// (`{"t": simulated seconds, "module": name, "result": ..., "reason": ...}`) and per call a
/// simulated SDK received (`{"t": ..., "sdk": name, "call": method, "args": [...]}`), in the
/// order they happen.
class StartupTrace {
public:
    /// Receives one timeline line (no newline).
    using TimelineSink = std::function<void(const std::string&)>;

    /// `timeline` may be empty; an empty `traceFile` writes no file.
    StartupTrace(TimelineSink timeline, const std::string& traceFile);
    ~StartupTrace();
    StartupTrace(const StartupTrace&) = delete;
    StartupTrace& operator=(const StartupTrace&) = delete;

    /// Why the trace file could not be opened; none when it was (or none was asked for).
    const std::optional<std::string>& Error() const { return error_; }

    /// Follows the start-up modules and the simulated SDKs from now on; call before the boot.
    void Attach();

private:
    struct Sinks;
    std::shared_ptr<Sinks> sinks_;
    std::optional<std::string> error_;
};

} // namespace app
