#pragma once

#include <cstdint>
#include <string>

namespace framework {

/// Levels of publisher log lines, lowest first; `Off` writes nothing.
enum class LogLevel : std::uint8_t { Debug = 0, Info = 1, Warn = 2, Error = 3, Fatal = 4, Off = 5 };

std::string EnumName(LogLevel level);

} // namespace framework
