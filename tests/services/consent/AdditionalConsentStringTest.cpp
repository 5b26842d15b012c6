#include "services/consent/AdditionalConsentString.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace services {
namespace {

TEST(AdditionalConsentString, ParsesConsentedAndDisclosedIds) {
    struct Row {
        const char* text;
        std::string version;
        std::vector<std::string> consented;
        std::vector<std::string> disclosed;
        std::vector<std::uint64_t> atp;
    };
    const Row rows[] = {
        {"2~1.35.41~dv.9.21.81", "2", {"1", "35", "41"}, {"9", "21", "81"}, {1, 35, 41}},
        {"2~dv.9.21", "2", {}, {"9", "21"}, {}},
        {"1~1.35.41", "1", {}, {}, {}},
        {"2~1.x.41~dv.7", "2", {"1", "x", "41"}, {"7"}, {1, 41}},
        {"2~1.1.5~dv.1.5.6", "2", {"1", "1", "5"}, {"6"}, {1, 5}},
        {"2~18446744073709551615.18446744073709551616.-3.+4~dv.", "2",
         {"18446744073709551615", "18446744073709551616", "-3", "+4"}, {},
         {18446744073709551615ull}},
        {"2~7~dv", "2", {"7"}, {}, {7}},
        {"2~~dv.7", "2", {}, {"7"}, {}},
        {"~", "", {}, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const auto parsed = AdditionalConsentString::Parse(row.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Version, row.version);
        EXPECT_EQ(parsed->ConsentedIds, row.consented);
        EXPECT_EQ(parsed->DisclosedIds, row.disclosed);
        EXPECT_EQ(parsed->AtpIds, row.atp);
    }
}

TEST(AdditionalConsentString, RejectsOtherPartCounts) {
    for (const char* text : {"", "2", "2.1.35", "2~1~dv.3~4", "~~~"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(AdditionalConsentString::Parse(text));
    }
}

} // namespace
} // namespace services
