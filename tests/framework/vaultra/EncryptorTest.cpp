#include "framework/vaultra/Encryptor.h"

#include "tests/framework/vaultra/VaultraTestSupport.h"

#include <gtest/gtest.h>

namespace framework_testing {
namespace {

using framework::Encryptor;

VaultraBytes Seal(const VaultraBytes& plain) {
    auto blob = Encryptor::Encrypt(plain);
    EXPECT_TRUE(blob.Ok()) << blob.Error();
    return blob.Ok() ? blob.Value() : VaultraBytes{};
}

TEST(Encryptor, BlobIsSaltIvAndWholeBlocksThatOpenAgain) {
    std::mt19937 random(3);
    for (std::size_t length : {0u, 1u, 31u, 32u, 33u, 64u, 256u}) {
        SCOPED_TRACE(length);
        const auto plain = RandomBytes(random, length);
        const auto blob = Seal(plain);
        EXPECT_EQ(blob.size(), 64 + 32 * (length / 32 + 1));
        const auto opened = Encryptor::Decrypt(blob);
        ASSERT_TRUE(opened.Ok()) << opened.Error();
        // The padding's bytes read back as zeros, up to the ciphertext's length.
        auto expected = plain;
        expected.resize(blob.size() - 64, 0);
        EXPECT_EQ(opened.Value(), expected);
    }
}

TEST(Encryptor, CiphertextIsRijndael256CbcUnderTheKeyOfTheSalt) {
    const auto plain = FromText("a plaintext of more than one 32-byte block, to chain them");
    const auto blob = Seal(plain);
    ASSERT_GE(blob.size(), 64u);
    const VaultraBytes salt(blob.begin(), blob.begin() + 32);
    const VaultraBytes iv(blob.begin() + 32, blob.begin() + 64);
    const VaultraBytes cipher(blob.begin() + 64, blob.end());
    const auto key = Encryptor::DeriveKey(std::span<const std::uint8_t, 32>(salt.data(), 32));
    ASSERT_TRUE(key.Ok()) << key.Error();
    EXPECT_EQ(McryptCbc(key.Value(), iv, cipher, false), Pkcs7Pad(plain));
}

TEST(Encryptor, TwoEncryptionsOfOnePlaintextDifferAndBothOpen) {
    const auto plain = FromText("the same dictionary, saved twice");
    const auto first = Seal(plain);
    const auto second = Seal(plain);
    EXPECT_NE(first, second);
    EXPECT_NE(VaultraBytes(first.begin(), first.begin() + 32),
              VaultraBytes(second.begin(), second.begin() + 32));
    EXPECT_NE(VaultraBytes(first.begin() + 32, first.begin() + 64),
              VaultraBytes(second.begin() + 32, second.begin() + 64));
    for (const auto* blob : {&first, &second}) {
        const auto opened = Encryptor::Decrypt(*blob);
        ASSERT_TRUE(opened.Ok()) << opened.Error();
        EXPECT_EQ(VaultraBytes(opened.Value().begin(), opened.Value().begin() + plain.size()),
                  plain);
    }
}

TEST(Encryptor, RejectsShortTruncatedAndDamagedBlobs) {
    const auto blob = Seal(VaultraBytes(64, 'x'));
    ASSERT_EQ(blob.size(), 64u + 96u);
    auto damagedPadding = blob;
    damagedPadding[blob.size() - 33] ^= 0x01; // The padding length becomes 33.
    const struct {
        const char* name;
        VaultraBytes blob;
    } cases[] = {
        {"empty", {}},
        {"shorter than salt and IV", VaultraBytes(blob.begin(), blob.begin() + 63)},
        {"no ciphertext", VaultraBytes(blob.begin(), blob.begin() + 64)},
        {"last byte cut", VaultraBytes(blob.begin(), blob.end() - 1)},
        {"padding damaged", damagedPadding},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto opened = Encryptor::Decrypt(c.blob);
        EXPECT_FALSE(opened.Ok());
        EXPECT_FALSE(opened.Error().empty());
    }
}

TEST(Encryptor, EntropyIsFreshOnEveryDraw) {
    const auto first = Encryptor::Generate256BitsOfRandomEntropy();
    const auto second = Encryptor::Generate256BitsOfRandomEntropy();
    ASSERT_TRUE(first.Ok() && second.Ok());
    EXPECT_NE(first.Value(), second.Value());
}

} // namespace
} // namespace framework_testing
