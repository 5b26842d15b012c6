#pragma once

#include "framework/vaultra/VaultraResult.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace framework {

/// Rijndael with a 256-bit block and a 256-bit key (14 rounds), the cipher of the encrypted
/// stores. This is not AES: AES fixes the block at 128 bits. A keyed instance holds only its round
/// keys (wiped when it dies), so separate instances may run on several threads at once.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kRounds = 14;
    /// Columns of the state: four bytes each, eight to a block.
    static constexpr std::size_t kColumns = kBlockSize / 4;

    explicit Rijndael256(std::span<const std::uint8_t, kKeySize> key);
    ~Rijndael256();
    Rijndael256(const Rijndael256&) = default;
    Rijndael256& operator=(const Rijndael256&) = default;

    /// One block; `in` and `out` may be the same bytes.
    void EncryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                      std::span<std::uint8_t, kBlockSize> out) const;
    void DecryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                      std::span<std::uint8_t, kBlockSize> out) const;

    /// CBC over the PKCS7-padded plaintext: always 1 to 32 bytes of padding, so the ciphertext is
    /// the plaintext's length rounded up to the next multiple of 32 (a whole block more when it
    /// already is one).
    VaultraBytes EncryptCbc(std::span<const std::uint8_t, kBlockSize> iv,
                            std::span<const std::uint8_t> plain) const;
    /// The plaintext without its padding. Fails when the ciphertext is empty, not a whole number
    /// of blocks, or does not end in valid padding (a wrong key or damaged data, mostly).
    VaultraResult<VaultraBytes> DecryptCbc(std::span<const std::uint8_t, kBlockSize> iv,
                                           std::span<const std::uint8_t> cipher) const;

private:
    using RoundKeys = std::array<std::uint32_t, kColumns*(kRounds + 1)>;

    RoundKeys encryptKeys_{};
    /// Round keys of the equivalent inverse cipher, in the order decryption uses them.
    RoundKeys decryptKeys_{};
};

} // namespace framework
