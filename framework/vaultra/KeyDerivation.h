#pragma once

#include "framework/vaultra/VaultraResult.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace framework {

/// Password-based key derivation.
class KeyDerivation {
public:
    KeyDerivation() = delete;

    /// PBKDF2 with HMAC-SHA1 (RFC 2898): `length` bytes from the password's bytes as given
    /// (UTF-8 for text) and the salt. Fails only when `iterations` or `length` is not positive or
    /// the crypto library refuses.
    static VaultraResult<VaultraBytes> Pbkdf2HmacSha1(std::string_view password,
                                                      std::span<const std::uint8_t> salt,
                                                      int iterations, std::size_t length);
};

} // namespace framework
