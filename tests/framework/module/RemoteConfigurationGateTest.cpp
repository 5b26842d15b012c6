#include "framework/module/RemoteConfigurationGate.h"

#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using framework::InitializationResult;
using framework::RemoteBoundConfig;
using framework::RemoteBoundField;
using framework::RemoteConfigurationGate;
using framework::RemoteValueParser;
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

TEST_F(RemoteConfigurationGateTest, RegistrationsWaitForRemoteConfigurationInOrder) {
    const auto first = std::make_shared<int>(1);
    const auto second = std::make_shared<int>(2);
    const auto third = std::make_shared<int>(3);
    std::vector<std::shared_ptr<void>> seen;
    const auto sink = [&](const RemoteBoundConfig& config) { seen.push_back(config.config); };
    RemoteConfigurationGate::RegisterConfig({first, {}});
    RemoteConfigurationGate::RegisterConfig({nullptr, {}});
    RemoteConfigurationGate::SetRegisterConfig(sink);
    RemoteConfigurationGate::RegisterConfig({second, {}});
    RemoteConfigurationGate::SetRegisterConfig({});
    RemoteConfigurationGate::RegisterConfig({third, {}});
    EXPECT_THAT(seen, ElementsAre(first, nullptr, second));
    RemoteConfigurationGate::SetRegisterConfig(sink);
    EXPECT_THAT(seen, ElementsAre(first, nullptr, second, third));
}

struct Settings {
    int level = 1;
    std::string name = "default";
};

TEST_F(RemoteConfigurationGateTest, ABoundFieldTakesAValueThatFitsAndKeepsItsOwnOtherwise) {
    auto settings = std::make_shared<Settings>();
    const auto level =
        RemoteBoundField::Of(settings, "level", &Settings::level, RemoteValueParser::None, true);
    EXPECT_EQ(level.name, "level");
    EXPECT_TRUE(level.useAsDefault);
    EXPECT_EQ(level.apply(7), "");
    EXPECT_EQ(settings->level, 7);
    for (const auto& bad : {nlohmann::json("seven"), nlohmann::json(7.5)}) {
        SCOPED_TRACE(bad.dump());
        const auto error = level.apply(bad);
        EXPECT_THAT(error, testing::HasSubstr("level"));
        EXPECT_EQ(settings->level, 7);
    }
    const auto name =
        RemoteBoundField::Of(settings, "name", &Settings::name, RemoteValueParser::None);
    EXPECT_EQ(name.apply("remote"), "");
    EXPECT_EQ(settings->name, "remote");
}

} // namespace
