#pragma once

#include "framework/log/ILog.h"
#include "framework/log/LogContext.h"

#include <functional>
#include <string>

namespace framework {

/// A named logger writing to the engine log. Each line is tagged with the name and ends with the
/// application identifier: "text\n[identifier]" for the plain forms, "text\n[identifier] " (one
/// trailing blank) for the Format forms; `Fatal` lines start with "[!] ". `Debug` and `Info` write
/// ordinary entries, `Warn` warnings, `Error` and `Fatal` errors. A line is written only when both
/// the global level and the logger's own level are at or below the line's level. Keeps no mutable
/// state after construction, so any thread may write through it.
class Logger : public ILog {
public:
    using LevelFunction = std::function<LogLevel()>;

    /// `levelFunc` gives the logger's own level; none follows `LogManager::GlobalLevel()`.
    explicit Logger(std::string name, LevelFunction levelFunc = {});
    /// A logger whose own level is fixed.
    Logger(std::string name, LogLevel level);

    /// The application's package identifier, read from the engine at the first use of a logger.
    static const std::string& ApplicationIdentifier();

    const std::string& Name() const { return name_; }
    const LevelFunction& LevelFunc() const { return levelFunc_; }

    LogLevel Level() const override;

    void Debug(const TextValue& message) const override;
    void Debug(const TextValue& message, const std::exception& exception) const override;
    void DebugFormat(std::string_view format, const std::vector<TextValue>& args) const override;
    void Info(const TextValue& message) const override;
    void Info(const TextValue& message, const std::exception& exception) const override;
    void InfoFormat(std::string_view format, const std::vector<TextValue>& args) const override;
    void Warn(const TextValue& message) const override;
    void Warn(const TextValue& message, const std::exception& exception) const override;
    void WarnFormat(std::string_view format, const std::vector<TextValue>& args) const override;
    void Error(const TextValue& message) const override;
    void Error(const TextValue& message, const std::exception& exception) const override;
    void ErrorFormat(std::string_view format, const std::vector<TextValue>& args) const override;
    void Fatal(const TextValue& message) const override;
    void Fatal(const TextValue& message, const std::exception& exception) const override;
    void FatalFormat(std::string_view format, const std::vector<TextValue>& args) const override;

    // Forms with the scene object the line points at: the engine log entry carries its name and
    // path (`LogEntry::context`); an empty or destroyed context is left out. The exception entry
    // of an exception form carries no context.
    void Debug(const TextValue& message, const LogContext& context) const;
    void Debug(const TextValue& message, const std::exception& exception,
               const LogContext& context) const;
    void DebugFormat(const LogContext& context, std::string_view format,
                     const std::vector<TextValue>& args) const;
    void Info(const TextValue& message, const LogContext& context) const;
    void Info(const TextValue& message, const std::exception& exception,
              const LogContext& context) const;
    void InfoFormat(const LogContext& context, std::string_view format,
                    const std::vector<TextValue>& args) const;
    void Warn(const TextValue& message, const LogContext& context) const;
    void Warn(const TextValue& message, const std::exception& exception,
              const LogContext& context) const;
    void WarnFormat(const LogContext& context, std::string_view format,
                    const std::vector<TextValue>& args) const;
    void Error(const TextValue& message, const LogContext& context) const;
    void Error(const TextValue& message, const std::exception& exception,
               const LogContext& context) const;
    void ErrorFormat(const LogContext& context, std::string_view format,
                     const std::vector<TextValue>& args) const;
    void Fatal(const TextValue& message, const LogContext& context) const;
    void Fatal(const TextValue& message, const std::exception& exception,
               const LogContext& context) const;
    void FatalFormat(const LogContext& context, std::string_view format,
                     const std::vector<TextValue>& args) const;

    bool IsDebugEnabled() const override { return IsEnabled(LogLevel::Debug); }
    bool IsInfoEnabled() const override { return IsEnabled(LogLevel::Info); }
    bool IsWarnEnabled() const override { return IsEnabled(LogLevel::Warn); }
    bool IsErrorEnabled() const override { return IsEnabled(LogLevel::Error); }
    bool IsFatalEnabled() const override { return IsEnabled(LogLevel::Fatal); }

private:
    bool IsEnabled(LogLevel level) const;
    void Write(LogLevel level, const TextValue& message, const std::exception* exception,
               const LogContext* context = nullptr) const;
    void WriteFormat(LogLevel level, std::string_view format, const std::vector<TextValue>& args,
                     const LogContext* context = nullptr) const;
    void WriteEntry(LogLevel level, const std::string& text, const LogContext* context) const;

    std::string name_;
    LevelFunction levelFunc_;
};

} // namespace framework
