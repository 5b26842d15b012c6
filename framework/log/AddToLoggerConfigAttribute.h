#pragma once

#include "framework/log/LoggerSettings.h"

#include <string_view>

namespace framework {

/// Lists a logger for the configuration asset's tooling; nothing reads it at run time. Owners
/// declare one beside their logger field:
/// `static constexpr AddToLoggerConfigAttribute kLoggerEntry{"Holdra", LogLevel::Info,
/// LogLevel::Info, LogLevel::Error};`
struct AddToLoggerConfigAttribute {
    constexpr explicit AddToLoggerConfigAttribute(std::string_view name,
                                                  LogLevel consoleLogLevel = LogLevel::Info,
                                                  LogLevel fileLogLevel = LogLevel::Off,
                                                  LogLevel reportLogLevel = LogLevel::Off)
        : Name(name), LoggerSettings{consoleLogLevel, fileLogLevel, reportLogLevel} {}

    std::string_view Name;
    // Qualified: the member takes the type's name.
    framework::LoggerSettings LoggerSettings;
};

} // namespace framework
