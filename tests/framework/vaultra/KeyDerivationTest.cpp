#include "framework/vaultra/KeyDerivation.h"

#include "tests/framework/vaultra/VaultraTestSupport.h"

#include <gtest/gtest.h>

namespace framework_testing {
namespace {

using framework::KeyDerivation;
using namespace std::string_view_literals;

TEST(KeyDerivation, MatchesRfc6070Vectors) {
    const struct {
        std::string_view password;
        std::string_view salt;
        int iterations;
        const char* key;
    } vectors[] = {
        {"password", "salt", 1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"sv, "sa\0lt"sv, 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(std::string(v.password) + " / " + std::to_string(v.iterations));
        const auto expected = FromHex(v.key);
        const auto key = KeyDerivation::Pbkdf2HmacSha1(v.password, FromText(v.salt), v.iterations,
                                                       expected.size());
        ASSERT_TRUE(key.Ok()) << key.Error();
        EXPECT_EQ(key.Value(), expected);
    }
}

TEST(KeyDerivation, RefusesNoIterationsOrNoBytes) {
    EXPECT_FALSE(KeyDerivation::Pbkdf2HmacSha1("password", FromText("salt"), 0, 32).Ok());
    EXPECT_FALSE(KeyDerivation::Pbkdf2HmacSha1("password", FromText("salt"), 1000, 0).Ok());
}

} // namespace
} // namespace framework_testing
