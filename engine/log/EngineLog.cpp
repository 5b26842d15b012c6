#include "engine/log/EngineLog.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

std::atomic<bool> g_echo{true};

/// Guarded by LogMutex().
EngineLog::EchoSink& TheEchoSink() {
    static EngineLog::EchoSink sink;
    return sink;
}

const char* SeverityLabel(LogSeverity severity) {
    switch (severity) {
    case LogSeverity::Ordinary:
        return "Log";
    case LogSeverity::Warning:
        return "Warning";
    case LogSeverity::Error:
        return "Error";
    case LogSeverity::Exception:
        return "Exception";
    }
    return "Log";
}

} // namespace

std::string EngineLog::Format(const LogEntry& entry) {
    std::string line = "[";
    line += SeverityLabel(entry.severity);
    line += "] ";
    if (!entry.tag.empty()) line += entry.tag;
    if (entry.context) {
        if (!entry.tag.empty()) line += ' ';
        line += '(';
        line += entry.context->path;
        line += ')';
    }
    if (!entry.tag.empty() || entry.context) line += ": ";
    line += entry.message;
    return line;
}

void EngineLog::Write(LogSeverity severity, std::string_view tag, std::string_view message) {
    Write(severity, tag, message, std::nullopt);
}

void EngineLog::Write(LogSeverity severity, std::string_view tag, std::string_view message,
                      std::optional<LogEntryContext> context) {
    LogEntry entry{severity, std::string(tag), std::string(message), std::move(context)};
    std::lock_guard lock(LogMutex());
    if (g_echo.load()) {
        std::string line = Format(entry);
        if (const auto& sink = TheEchoSink()) {
            sink(entry, line);
        } else {
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), stderr);
        }
    }
    for (LogCapture* capture : Captures()) {
        capture->Add(entry);
    }
}

void EngineLog::SetEcho(bool enabled) {
    g_echo.store(enabled);
}
bool EngineLog::Echo() {
    return g_echo.load();
}

void EngineLog::SetEchoSink(EchoSink sink) {
    std::lock_guard lock(LogMutex());
    TheEchoSink() = std::move(sink);
}

LogCapture::LogCapture() {
    std::lock_guard lock(LogMutex());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    auto& captures = Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

void LogCapture::Add(const LogEntry& entry) {
    entries_.push_back(entry);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(LogMutex());
    return entries_;
}

std::vector<LogEntry> LogCapture::Entries(LogSeverity severity) const {
    std::lock_guard lock(LogMutex());
    std::vector<LogEntry> result;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(result),
                 [severity](const LogEntry& e) { return e.severity == severity; });
    return result;
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(LogMutex());
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [text](const LogEntry& e) {
            return e.message.find(text) != std::string::npos;
        }));
}

int LogCapture::Count(LogSeverity severity) const {
    std::lock_guard lock(LogMutex());
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(),
                      [severity](const LogEntry& e) { return e.severity == severity; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(LogMutex());
    entries_.clear();
}

} // namespace engine
