#pragma once

#include <cstdint>
#include <string>

namespace framework {

/// Result of a one-shot initialisation; `Initialized` and `FailedToInitialize` are terminal.
enum class InitializationResult : std::int32_t {
    Initialized = 0,
    FailedToInitialize = 1,
    Initializing = 2,
    NotInitialized = 3,
};

std::string EnumName(InitializationResult result);

/// True for `Initialized` and `FailedToInitialize`.
inline bool IsTerminal(InitializationResult result) {
    return result == InitializationResult::Initialized ||
           result == InitializationResult::FailedToInitialize;
}

} // namespace framework
