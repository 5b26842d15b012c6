#include "framework/vaultra/Rijndael256.h"

#include "tests/framework/vaultra/VaultraTestSupport.h"

#include <gtest/gtest.h>

namespace framework_testing {
namespace {

using framework::Rijndael256;

constexpr std::size_t kBlock = Rijndael256::kBlockSize;

std::span<const std::uint8_t, kBlock> Block(const VaultraBytes& bytes) {
    return std::span<const std::uint8_t, kBlock>(bytes.data(), kBlock);
}

struct KnownAnswer {
    const char* name;
    const char* key;
    const char* plain;
    const char* cipher;
    int iterations; ///< Encryptions chained, each of the previous output.
};

// Published answers for a 256-bit block under a 256-bit key: Brian Gladman's vector set and the
// NESSIE Rijndael-256-256 set 1, vector 0.
const KnownAnswer kKnownAnswers[] = {
    {"Gladman", "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a", 1},
    {"NessieSet1Vector0", "8000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "e62abce069837b65309be4eda2c0e149fe56c07b7082d3287f592c4a4927a277", 1},
    {"NessieSet1Vector0Iterated",
     "8000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "16990d2f01f21a61678538bd10f1f231a1dcb8d4e73cddf6a33b5b5fa2368e14", 1000},
};

TEST(Rijndael256, MatchesPublishedKnownAnswersBothWays) {
    for (const auto& answer : kKnownAnswers) {
        SCOPED_TRACE(answer.name);
        const auto key = FromHex(answer.key);
        const Rijndael256 cipher(Block(key));
        auto block = FromHex(answer.plain);
        std::span<std::uint8_t, kBlock> state(block.data(), kBlock);
        for (int i = 0; i < answer.iterations; ++i) cipher.EncryptBlock(state, state);
        EXPECT_EQ(block, FromHex(answer.cipher));
        for (int i = 0; i < answer.iterations; ++i) cipher.DecryptBlock(state, state);
        EXPECT_EQ(block, FromHex(answer.plain));
    }
}

TEST(Rijndael256, CbcMatchesLibmcryptOnPaddedPlaintext) {
    std::mt19937 random(20250722);
    for (std::size_t length : {0u, 1u, 31u, 32u, 33u, 64u, 100u, 1000u}) {
        SCOPED_TRACE(length);
        const auto key = RandomBytes(random, 32);
        const auto iv = RandomBytes(random, 32);
        const auto plain = RandomBytes(random, length);
        const auto cipher = Rijndael256(Block(key)).EncryptCbc(Block(iv), plain);
        EXPECT_EQ(cipher, McryptCbc(key, iv, Pkcs7Pad(plain), true));
        EXPECT_EQ(McryptCbc(key, iv, cipher, false), Pkcs7Pad(plain));
    }
}

TEST(Rijndael256, CbcRoundTripsWithOneToThirtyTwoBytesOfPadding) {
    std::mt19937 random(7);
    const auto key = RandomBytes(random, 32);
    const auto iv = RandomBytes(random, 32);
    const Rijndael256 cipher(Block(key));
    for (std::size_t length : {0u, 1u, 31u, 32u, 33u, 64u}) {
        SCOPED_TRACE(length);
        const auto plain = RandomBytes(random, length);
        const auto sealed = cipher.EncryptCbc(Block(iv), plain);
        EXPECT_EQ(sealed.size(), (length / kBlock + 1) * kBlock);
        const auto opened = cipher.DecryptCbc(Block(iv), sealed);
        ASSERT_TRUE(opened.Ok()) << opened.Error();
        EXPECT_EQ(opened.Value(), plain);
    }
}

TEST(Rijndael256, CbcRejectsPartialBlocksAndBadPadding) {
    std::mt19937 random(11);
    const auto key = RandomBytes(random, 32);
    const auto iv = RandomBytes(random, 32);
    const Rijndael256 cipher(Block(key));
    const auto sealed = cipher.EncryptCbc(Block(iv), RandomBytes(random, 64));
    ASSERT_EQ(sealed.size(), 96u);

    auto flippedPadding = sealed;
    // The last plaintext byte is the padding length, 32; flipping the matching ciphertext byte
    // of the block before makes it 33.
    flippedPadding[sealed.size() - kBlock - 1] ^= 0x01;
    auto zeroPadding = McryptCbc(key, iv, VaultraBytes(64, 0), true);

    const struct {
        const char* name;
        VaultraBytes cipher;
    } cases[] = {
        {"empty", {}},
        {"one byte short", VaultraBytes(sealed.begin(), sealed.end() - 1)},
        {"one byte over",
         [&] {
             auto longer = sealed;
             longer.push_back(0);
             return longer;
         }()},
        {"padding length above a block", flippedPadding},
        {"padding length zero", zeroPadding},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(cipher.DecryptCbc(Block(iv), c.cipher).Ok());
    }
}

} // namespace
} // namespace framework_testing
