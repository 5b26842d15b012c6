#include "framework/vaultra/Base64.h"

#include "tests/framework/vaultra/VaultraTestSupport.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace framework_testing {
namespace {

using framework::Base64;

TEST(Base64, EncodesAndDecodesRfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64::Encode(FromText(plain)), text);
        const auto decoded = Base64::Decode(text);
        ASSERT_TRUE(decoded.Ok()) << decoded.Error();
        EXPECT_EQ(decoded.Value(), FromText(plain));
    }
}

TEST(Base64, MatchesOpenSslAndRoundTripsEveryByte) {
    std::mt19937 random(5);
    for (std::size_t length : {1u, 2u, 3u, 255u, 256u, 1000u}) {
        SCOPED_TRACE(length);
        const auto bytes = RandomBytes(random, length);
        std::string expected(4 * ((length + 2) / 3) + 1, '\0');
        expected.resize(static_cast<std::size_t>(
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(expected.data()), bytes.data(),
                            static_cast<int>(bytes.size()))));
        const auto text = Base64::Encode(bytes);
        EXPECT_EQ(text, expected);
        const auto decoded = Base64::Decode(text);
        ASSERT_TRUE(decoded.Ok()) << decoded.Error();
        EXPECT_EQ(decoded.Value(), bytes);
    }
}

TEST(Base64, RejectsInvalidText) {
    const char* invalid[] = {
        "Zg=",       // length not a multiple of 4
        "Zm9vY",     // likewise
        "Z===",      // three padding characters
        "Zm=v",      // padding inside
        "Zm9v====",  // a whole group of padding
        "=Zm9",      // padding first
        "Zh==",      // bits set after the last byte
        "Zm9=",      // likewise
        "Zm9 Zm9v",  // whitespace
        "Zm9\nZm9v", // a line break
        "Zm-_",      // the URL alphabet
        "Zm9\x80",   // a byte outside ASCII
    };
    for (const char* text : invalid) {
        SCOPED_TRACE(text);
        const auto decoded = Base64::Decode(text);
        EXPECT_FALSE(decoded.Ok());
        EXPECT_NE(decoded.Error().find("Base64"), std::string::npos);
    }
    EXPECT_FALSE(Base64::Decode(std::string_view("Zm9\0", 4)).Ok());
}

} // namespace
} // namespace framework_testing
