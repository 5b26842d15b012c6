#pragma once

#include "framework/log/LogLevel.h"

namespace framework {

/// Output levels of one logger for the configuration asset's tooling.
struct LoggerSettings {
    LogLevel ConsoleLogLevel = LogLevel::Info;
    LogLevel FileLogLevel = LogLevel::Off;
    LogLevel ReportLogLevel = LogLevel::Off;
};

} // namespace framework
