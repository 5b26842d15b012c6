#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogSeverity { Ordinary, Warning, Error, Exception };

/// The scene object an entry points at, as it was when the entry was written.
struct LogEntryContext {
    std::string name;
    /// Its path from the root object of its scene, names joined by '/' ("Root/Child/Name"), the
    /// form `SceneObject::Find` accepts.
    std::string path;

    bool operator==(const LogEntryContext&) const = default;
};

struct LogEntry {
    LogSeverity severity = LogSeverity::Ordinary;
    std::string tag; ///< Empty for untagged lines.
    std::string message;
    /// The object that wrote the line, when the writer named one; none otherwise.
    std::optional<LogEntryContext> context{};
};

/// The engine's log. Thread-safe: any thread may write. Entries are echoed to standard error
/// (unless muted, or sent to the echo sink instead) and handed to every open LogCapture.
class EngineLog {
public:
    /// Receives each echoed entry and its formatted line (no newline), in the writer's thread,
    /// with the log's lock held: it must not write to the log.
    using EchoSink = std::function<void(const LogEntry& entry, const std::string& line)>;

    static void Write(LogSeverity severity, std::string_view tag, std::string_view message);
    /// An entry that points at the object `context` describes.
    static void Write(LogSeverity severity, std::string_view tag, std::string_view message,
                      std::optional<LogEntryContext> context);

    static void Log(std::string_view message) { Write(LogSeverity::Ordinary, {}, message); }
    static void Warning(std::string_view message) { Write(LogSeverity::Warning, {}, message); }
    static void Error(std::string_view message) { Write(LogSeverity::Error, {}, message); }
    static void Exception(std::string_view message) { Write(LogSeverity::Exception, {}, message); }

    /// Standard-error echo; on by default.
    static void SetEcho(bool enabled);
    static bool Echo();
    /// Where the echo goes instead of standard error; empty sends it back there.
    static void SetEchoSink(EchoSink sink);

    /// Formats one entry the way the echo prints it: "[Warning] tag: message", or with a
    /// context "[Warning] tag (Root/Child/Name): message".
    static std::string Format(const LogEntry& entry);
};

/// Records every entry written while it is alive (tests, the app's report).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<LogEntry> Entries(LogSeverity severity) const;
    /// Number of entries whose message contains the text.
    int Count(std::string_view text) const;
    int Count(LogSeverity severity) const;
    void Clear();

private:
    friend class EngineLog;
    void Add(const LogEntry& entry);
    std::vector<LogEntry> entries_;
};

} // namespace engine
