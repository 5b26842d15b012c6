/*
 * Drives the debug console's Dorvish section through a start: the provider's entry reads False
 * before it and True after it, and two buttons write the default and the cached variables to
 * Dorvish's log. The provider's count of 4 differs from the shipped 3, which tells the two
 * listings apart.
 */
#include "engine/extras/console/DebugConsole.h"
#include "tests/services/remoteconfig/RemoteConfigFixture.h"

#include <gmock/gmock.h>

namespace testing_remoteconfig {
namespace {

using engine::DebugConsole;
using ::testing::IsSupersetOf;

class DorvishDebuggerTest : public RemoteConfigTest {};

TEST_F(DorvishDebuggerTest, ShowsEachProviderAndLogsTheDefaultAndCachedValues) {
    FakeProvider provider;
    provider.values = {{"count", 4}};
    NewProcess(provider);
    auto& console = DebugConsole::Current();
    console.SetUp();
    services::DorvishDebugger::Instance().Initialize();
    RunFor(5.2f);
    EXPECT_EQ(console.ReadValue("Fake", "Dorvish"), "False");
    StartDorvish();
    EXPECT_EQ(console.ReadValue("Fake", "Dorvish"), "True");

    ASSERT_TRUE(console.PressButton("ExpandOptions", "Dorvish"));
    ASSERT_TRUE(console.PressButton("Log Default Variables", "Dorvish"));
    // IsSupersetOf lets other lines of the same logger through, such as those the start itself
    // wrote.
    EXPECT_THAT(Lines(Dorvish::kLoggerName),
                IsSupersetOf({Formatted("count = 3"), Plain("label = shipped"),
                              Formatted("mode = 1")}));
    // The sync put the provider's 4 in the cache, while the defaults listed above still hold 3.
    // The cache also holds the application version under its own key.
    ASSERT_TRUE(console.PressButton("Log Cached Variables", "Dorvish"));
    EXPECT_THAT(Lines(Dorvish::kLoggerName),
                IsSupersetOf({Formatted("count = 4"),
                              Plain(std::string(Dorvish::kVersionKey) + " = " +
                                    engine::Application::Version())}));
}

} // namespace
} // namespace testing_remoteconfig
