#include "framework/vaultra/KeyDerivation.h"

#include <openssl/evp.h>

#include <climits>

namespace framework {

VaultraResult<VaultraBytes> KeyDerivation::Pbkdf2HmacSha1(std::string_view password,
                                                          std::span<const std::uint8_t> salt,
                                                          int iterations, std::size_t length) {
    using Result = VaultraResult<VaultraBytes>;
    if (iterations < 1 || length < 1 || length > INT_MAX || password.size() > INT_MAX ||
        salt.size() > INT_MAX) {
        return Result::Failure("key derivation needs a positive iteration count and length");
    }
    VaultraBytes key(length);
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                               key.data()) != 1) {
        return Result::Failure("the crypto library refused to derive the key");
    }
    return Result::Success(std::move(key));
}

} // namespace framework
