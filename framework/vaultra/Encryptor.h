#pragma once

#include "framework/vaultra/Rijndael256.h"
#include "framework/vaultra/VaultraResult.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace framework {

/// Seals the stores' plaintexts. A blob is the salt (32 bytes), then the IV (32 bytes), then the
/// ciphertext: Rijndael-256 in CBC with PKCS7 padding, under the key that PBKDF2-HMAC-SHA1 (1000
/// iterations) derives from the build's pass phrase and the salt. Salt and IV are fresh on every
/// call, so two encryptions of one plaintext differ. Keeps no state: safe on any thread.
class Encryptor {
public:
    static constexpr std::size_t kSaltSize = 32;
    static constexpr std::size_t kIvSize = Rijndael256::kBlockSize;
    /// Bytes before the ciphertext.
    static constexpr std::size_t kHeaderSize = kSaltSize + kIvSize;
    static constexpr int kIterations = 1000;

    using Entropy = std::array<std::uint8_t, 32>;
    using Key = std::array<std::uint8_t, Rijndael256::kKeySize>;

    Encryptor() = delete;

    /// The blob: 64 + 32·k bytes, k = plaintext length / 32 + 1. Fails only when the system's
    /// secure random source or the key derivation fails.
    static VaultraResult<VaultraBytes> Encrypt(std::span<const std::uint8_t> plain);
    /// The plaintext followed by zero bytes up to the ciphertext's length (the padding's bytes
    /// read as zeros). Fails on a blob shorter than 64 bytes, a ciphertext that is not a whole
    /// number of blocks, or invalid padding (a wrong pass phrase or damaged data, mostly).
    static VaultraResult<VaultraBytes> Decrypt(std::span<const std::uint8_t> blob);

    /// 32 bytes from the system's secure random source.
    static VaultraResult<Entropy> Generate256BitsOfRandomEntropy();
    /// The key of a blob with this salt, from the build's pass phrase.
    static VaultraResult<Key> DeriveKey(std::span<const std::uint8_t, kSaltSize> salt);
};

} // namespace framework
