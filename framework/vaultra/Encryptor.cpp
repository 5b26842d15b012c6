#include "framework/vaultra/Encryptor.h"

#include "framework/vaultra/KeyDerivation.h"

#include <openssl/rand.h>

#include <algorithm>
#include <string_view>

#ifndef QUIMBLY_VAULTRA_PASSPHRASE
#error "QUIMBLY_VAULTRA_PASSPHRASE (the encrypted stores' pass phrase) is a build setting"
#endif

namespace framework {
namespace {

constexpr std::string_view kPassPhrase = QUIMBLY_VAULTRA_PASSPHRASE;

constexpr bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
static_assert(kPassPhrase.size() == 100 &&
                  std::all_of(kPassPhrase.begin(), kPassPhrase.end(), IsLetterOrDigit),
              "the pass phrase is 100 ASCII letters and digits");

} // namespace

VaultraResult<Encryptor::Entropy> Encryptor::Generate256BitsOfRandomEntropy() {
    Entropy entropy{};
    if (RAND_bytes(entropy.data(), static_cast<int>(entropy.size())) != 1)
        return VaultraResult<Entropy>::Failure("the secure random source failed");
    return VaultraResult<Entropy>::Success(entropy);
}

VaultraResult<Encryptor::Key> Encryptor::DeriveKey(std::span<const std::uint8_t, kSaltSize> salt) {
    auto derived = KeyDerivation::Pbkdf2HmacSha1(kPassPhrase, salt, kIterations, sizeof(Key));
    if (!derived.Ok()) return VaultraResult<Key>::FailureOf(derived);
    Key key{};
    std::copy(derived.Value().begin(), derived.Value().end(), key.begin());
    return VaultraResult<Key>::Success(key);
}

VaultraResult<VaultraBytes> Encryptor::Encrypt(std::span<const std::uint8_t> plain) {
    using Result = VaultraResult<VaultraBytes>;
    const auto salt = Generate256BitsOfRandomEntropy();
    const auto iv = Generate256BitsOfRandomEntropy();
    if (!salt.Ok()) return Result::FailureOf(salt);
    if (!iv.Ok()) return Result::FailureOf(iv);
    auto key = DeriveKey(salt.Value());
    if (!key.Ok()) return Result::FailureOf(key);
    const auto cipher = Rijndael256(key.Value()).EncryptCbc(iv.Value(), plain);
    VaultraBytes blob;
    blob.reserve(kHeaderSize + cipher.size());
    blob.insert(blob.end(), salt.Value().begin(), salt.Value().end());
    blob.insert(blob.end(), iv.Value().begin(), iv.Value().end());
    blob.insert(blob.end(), cipher.begin(), cipher.end());
    return Result::Success(std::move(blob));
}

VaultraResult<VaultraBytes> Encryptor::Decrypt(std::span<const std::uint8_t> blob) {
    using Result = VaultraResult<VaultraBytes>;
    if (blob.size() < kHeaderSize) {
        return Result::Failure("the blob of " + std::to_string(blob.size()) +
                               " bytes is shorter than its 64-byte salt and IV");
    }
    const auto salt = blob.first<kSaltSize>();
    const auto iv = blob.subspan<kSaltSize, kIvSize>();
    const auto cipher = blob.subspan(kHeaderSize);
    auto key = DeriveKey(salt);
    if (!key.Ok()) return Result::FailureOf(key);
    auto plain = Rijndael256(key.Value()).DecryptCbc(iv, cipher);
    if (!plain.Ok()) return plain;
    auto bytes = std::move(plain).Value();
    bytes.resize(cipher.size(), 0);
    return Result::Success(std::move(bytes));
}

} // namespace framework
