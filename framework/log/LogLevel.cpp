#include "framework/log/LogLevel.h"

namespace framework {

std::string EnumName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "Debug";
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warn:
        return "Warn";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Fatal:
        return "Fatal";
    case LogLevel::Off:
        return "Off";
    }
    return std::to_string(static_cast<int>(level));
}

} // namespace framework
