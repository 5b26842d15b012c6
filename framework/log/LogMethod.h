#pragma once

#include "framework/log/ILog.h"
#include "framework/log/LogContext.h"

namespace framework {

/// A logger with one level, handed out by `LogManager`'s level gates when that level is enabled.
/// `log` must outlive the method (it is a short-lived value of the caller's statement).
struct LogMethod {
    const ILog* log = nullptr;
    LogLevel logType = LogLevel::Debug;

    /// The `ILog` member of `logType`. A `logType` outside `Debug` to `Fatal` writes nothing.
    void Call(const TextValue& message) const;
    void Call(const TextValue& message, const std::exception& exception) const;
    void CallFormat(std::string_view format, const std::vector<TextValue>& args) const;
    /// The context forms write only through a `Logger`; any other `ILog` writes nothing.
    void Call(const LogContext& context, const TextValue& message) const;
    void Call(const LogContext& context, const TextValue& message,
              const std::exception& exception) const;
    void CallFormat(const LogContext& context, std::string_view format,
                    const std::vector<TextValue>& args) const;
};

} // namespace framework
