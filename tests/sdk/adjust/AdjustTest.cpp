#include "sdk/adjust/Adjust.h"

#include "sdk/Scenario.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

namespace {

using sdk::Adjust;
using ::testing::ElementsAre;

class AdjustTest : public testing_support::EngineTest {
protected:
    AdjustTest() { Adjust::Reset(); }
    ~AdjustTest() override {
        Adjust::Reset();
        sdk::Scenario::Reset();
    }
};

TEST_F(AdjustTest, TheScenarioAttributionArrivesLaterOnAnotherThread) {
    sdk::Scenario::Set({{"adjust",
                         {{"attribution", {{"trackerName", "Organic"}, {"costAmount", 0.5}}},
                          {"attributionSeconds", 2},
                          {"attributionOnOtherThread", true}}}});
    std::vector<std::thread::id> threads;
    std::vector<std::string> answers;
    sdk::AdjustConfig config;
    config.appToken = "app";
    config.attributionChanged = [&](const sdk::AdjustAttribution& attribution) {
        threads.push_back(std::this_thread::get_id());
        answers.push_back("changed " + attribution.trackerName.value_or("-"));
    };
    Adjust::InitSdk(config);
    Adjust::GetAttribution([&](const sdk::AdjustAttribution& attribution) {
        answers.push_back("asked " + std::to_string(*attribution.costAmount));
    });
    RunFor(1.5f);
    EXPECT_TRUE(answers.empty());

    RunFor(1.f);
    EXPECT_THAT(answers, ElementsAre("changed Organic", "asked 0.500000"));
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(threads[0], std::this_thread::get_id());

    Adjust::GetAttribution([&](const sdk::AdjustAttribution&) { answers.emplace_back("again"); });
    EXPECT_EQ(answers.size(), 2u) << "a known attribution answers in a later frame";
    RunFor(0.1f);
    EXPECT_EQ(answers.back(), "again");
    EXPECT_THAT(Adjust::Calls(), ElementsAre("initSdk app", "getAttribution", "getAttribution"));
}

TEST_F(AdjustTest, WithoutAScenarioAttributionNothingAnswers) {
    bool answered = false;
    Adjust::InitSdk({});
    Adjust::GetAttribution([&](const sdk::AdjustAttribution&) { answered = true; });
    RunFor(5.f);
    EXPECT_FALSE(answered);
}

} // namespace
