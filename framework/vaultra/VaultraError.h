#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace framework {

/// Why an encrypted store tells its owner that something went wrong.
enum class VaultraError : std::int32_t {
    Unknown = 0,
    /// The stored copy could not be read (it opened empty), or the dictionary could not be
    /// sealed for a save (nothing was written).
    CorruptedFile = 1,
};

std::string EnumName(VaultraError error);

/// An owner's error callback; runs on the main thread.
using VaultraErrorHandler = std::function<void(VaultraError)>;

} // namespace framework
