#pragma once

#include "framework/vaultra/VaultraResult.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace framework {

/// Base64 with the standard alphabet and '=' padding (RFC 4648, section 4).
class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::span<const std::uint8_t> bytes);
    /// Accepts only canonical text: a length that is a multiple of 4, alphabet characters, at most
    /// two '=' and only at the end, and zero bits after the last byte. Anything else (whitespace
    /// included) fails, naming the first offending offset.
    static VaultraResult<VaultraBytes> Decode(std::string_view text);
};

} // namespace framework
