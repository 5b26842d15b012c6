#include "sdk/SdkTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sdk {
namespace {

class SdkTraceTest : public ::testing::Test {
protected:
    SdkTraceTest() {
        SdkTrace::SetSink(
            [this](std::string_view sdk, std::string_view call, const nlohmann::json& args) {
                lines.push_back(std::string(sdk) + " " + std::string(call) + " " + args.dump());
            });
    }
    ~SdkTraceTest() override { SdkTrace::SetSink({}); }

    std::vector<std::string> lines;
};

TEST_F(SdkTraceTest, TextCallsAreSplitIntoTheMethodAndItsArguments) {
    const struct {
        const char* line;
        const char* traced;
    } rows[] = {
        {"LoadRewardedAd(unit-1)", R"(Max LoadRewardedAd ["unit-1"])"},
        {"ShowRewardedAd(unit-1, Hint_3, )", R"(Max ShowRewardedAd ["unit-1","Hint_3",""])"},
        {"Refresh()", R"(Max Refresh [])"},
        {"trackEvent abc123", R"(Max trackEvent ["abc123"])"},
        {"Restore", R"(Max Restore [])"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        lines.clear();
        SdkTrace::RecordLine("Max", row.line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], row.traced);
    }
}

TEST_F(SdkTraceTest, NothingIsReportedWithoutASink) {
    SdkTrace::SetSink({});
    SdkTrace::Record("Adjust", "initSdk", {"token"});
    SdkTrace::RecordLine("Adjust", "initSdk token");
    EXPECT_TRUE(lines.empty());
}

} // namespace
} // namespace sdk
