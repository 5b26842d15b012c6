#include "framework/module/RemoteConfigurationGate.h"

#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using framework::InitializationResult;
using framework::RemoteConfigurationGate;
using testing::ElementsAre;

class RemoteConfigurationGateTest : public framework_testing::FrameworkTest {};

TEST_F(RemoteConfigurationGateTest, WhenReadyFailsAtOnceUntilRemoteConfigurationRegisters) {
    std::vector<InitializationResult> answers;
    const auto record = [&](InitializationResult result) { answers.push_back(result); };
    RemoteConfigurationGate::WhenReady(record);
    std::vector<RemoteConfigurationGate::ReadyCallback> waiting;
    RemoteConfigurationGate::SetWhenReady(
        [&](RemoteConfigurationGate::ReadyCallback callback) { waiting.push_back(callback); });
    RemoteConfigurationGate::WhenReady(record);
    ASSERT_EQ(waiting.size(), 1u);
    waiting[0](InitializationResult::Initialized);
    RemoteConfigurationGate::SetWhenReady({});
    RemoteConfigurationGate::WhenReady(record);
    EXPECT_THAT(answers, ElementsAre(InitializationResult::FailedToInitialize,
                                     InitializationResult::Initialized,
                                     InitializationResult::FailedToInitialize));
}

} // namespace
