#pragma once

#include "framework/log/LogMethod.h"
#include "framework/log/Logger.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace framework {

/// The registry of named loggers. On first use it reads "Config/LoggerConfig" and registers a
/// fixed-level logger for each configured name; without that asset every logger follows the
/// global level. Thread-safe.
class LogManager {
public:
    LogManager() = delete;

    /// The logger registered under `name`, else a new `Logger(name, levelFunc)`, registered.
    /// An existing logger is answered whatever `levelFunc` says. Loggers live until the process
    /// ends; owners keep the answer.
    static std::shared_ptr<Logger> GetLogger(const std::string& name,
                                             Logger::LevelFunction levelFunc = {});
    /// The registered loggers by name.
    static std::map<std::string, std::shared_ptr<Logger>> Loggers();

    /// `Debug` from the start.
    static LogLevel GlobalLevel();
    static void SetGlobalLevel(LogLevel level);

    /// Level gates: the logger with that level when its matching enabled test holds, else none.
    static std::optional<LogMethod> Debug(const ILog& log);
    static std::optional<LogMethod> Info(const ILog& log);
    static std::optional<LogMethod> Warn(const ILog& log);
    static std::optional<LogMethod> Error(const ILog& log);
    static std::optional<LogMethod> Fatal(const ILog& log);
};

} // namespace framework
