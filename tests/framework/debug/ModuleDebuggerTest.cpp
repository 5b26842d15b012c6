/*
 * Drives a module's debug page through the console and checks which rows it shows, when they are
 * built and what its buttons do. A test writes the module's config, requests the page with
 * Initialize and moves time on with RunFor until the delayed build has run; the rows are then read
 * back from the console in shown order. Console, page and module are reached through shared
 * accessors, so the test that loops over cases resets the framework and replaces the console for
 * each one.
 */
#include "engine/extras/console/DebugConsole.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/module/TestModules.h"

#include <gmock/gmock.h>

namespace {

using engine::DebugConsole;
using framework_testing::TestModule;
using framework_testing::TestModuleDebugger;
using testing::ElementsAre;

class ModuleDebuggerTest : public framework_testing::FrameworkTest {
protected:
    // Enabled is written as true each time, so a later write of "False" through the console shows
    // up as a change.
    void WriteConfig(bool autoInitialize) {
        WriteResource("Config/TestModuleConfig",
                      {{"Enabled", true}, {"AutoInitialize", autoInitialize}});
    }
    /// Requests the page with the console up and waits for the build.
    void BuildPage() {
        // The console has to be up by the time the delayed build runs, since a build that finds
        // none adds no rows.
        DebugConsole::Current().SetUp();
        TestModuleDebugger::Instance().Initialize();
        RunFor(5.2f);
    }
    /// Row names in shown order, buttons in brackets.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& row : DebugConsole::Current().Rows()) {
            // This check does not stop the loop, so a row of another category is reported and
            // still listed.
            EXPECT_EQ(row.category, "TestModule");
            names.push_back(row.kind == engine::ConsoleOption::Kind::Button ? "[" + row.name + "]"
                                                                            : row.name);
        }
        return names;
    }
};

TEST_F(ModuleDebuggerTest, RequiredRowsLeadTheCategoryAndTheButtonDependsOnAutoInitialize) {
    struct Row {
        bool autoInitialize;
        std::vector<std::string> names;
    };
    const std::vector<Row> rows{
        {false,
         {"Enabled", "Ready", "State", "FailureReason", "[Initialize]", "InitializationDuration",
          "[ExpandOptions]"}},
        {true,
         {"Enabled", "Ready", "State", "FailureReason", "InitializationDuration",
          "[ExpandOptions]"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.autoInitialize);
        ResetFramework();
        // Names reads all rows of the console, so rows left from the previous case would spoil the
        // comparison.
        Engine().GetSystem<DebugConsole>() = DebugConsole();
        WriteConfig(row.autoInitialize);
        BuildPage();
        EXPECT_EQ(Names(), row.names);
        const auto first = DebugConsole::Current().Rows().front();
        // No int is lower, so another row can at best tie with the first one.
        EXPECT_EQ(first.sortPriority, std::numeric_limits<int>::min());
        EXPECT_FALSE(first.readOnly);
    }
}

TEST_F(ModuleDebuggerTest, ValuesFollowTheModuleAndTheButtonStartsIt) {
    WriteConfig(false);
    BuildPage();
    auto& console = DebugConsole::Current();
    EXPECT_EQ(console.ReadValue("State"), "NotInitialized");
    EXPECT_EQ(console.ReadValue("Ready"), "False");
    ASSERT_TRUE(console.PressButton("Initialize", "TestModule"));
    // The press only starts the module; it stays in this state until the test reports a result
    // itself.
    EXPECT_EQ(console.ReadValue("State"), "Initializing");
    // The clock moves between the start and the report, and that span is what the duration row
    // shows.
    AdvanceDeviceClock(1.5);
    TestModule::Instance().report(framework::InitializationResult::Initialized);
    EXPECT_EQ(console.ReadValue("State"), "Initialized");
    EXPECT_EQ(console.ReadValue("Ready"), "True");
    EXPECT_EQ(console.ReadValue("InitializationDuration"), "1.5");
    // This press is refused. A count of exactly 1 also shows that the first press did not log the
    // line.
    console.PressButton("Initialize");
    EXPECT_EQ(Log().Count("Initialization already started or done!"), 1);

    ASSERT_TRUE(console.SetValue("Enabled", "False"));
    EXPECT_FALSE(TestModule::Config()->Enabled());
}

TEST_F(ModuleDebuggerTest, WithoutAConsoleAfterFiveSecondsTheRequestBuildsNothing) {
    WriteConfig(false);
    TestModuleDebugger::Instance().Initialize();
    RunFor(5.2f);
    DebugConsole::Current().SetUp();
    // Ten more seconds cover the five second delay twice, so a build queued again would have added
    // rows by now.
    RunFor(10.f);
    EXPECT_TRUE(DebugConsole::Current().Rows().empty()) << "nothing retries by itself";
}

TEST_F(ModuleDebuggerTest, APageWhoseBuildFoundNoConsoleCanBeRequestedAgain) {
    WriteConfig(false);
    auto& page = TestModuleDebugger::Instance();
    page.Initialize();
    RunFor(5.2f);
    DebugConsole::Current().SetUp();
    page.Initialize();
    // The second request waits the full delay again: nothing after 4.9 seconds, rows after 5.2.
    RunFor(4.9f);
    EXPECT_TRUE(DebugConsole::Current().Rows().empty());
    RunFor(0.3f);
    EXPECT_EQ(Names().size(), 7u);
    // The build that found no console did not count as an optional build.
    EXPECT_EQ(page.optionalBuilds, 1);
}

TEST_F(ModuleDebuggerTest, TheBuildWaitsFiveSecondsAndHappensOnce) {
    WriteConfig(false);
    DebugConsole::Current().SetUp();
    auto& page = TestModuleDebugger::Instance();
    page.Initialize();
    RunFor(4.9f);
    EXPECT_TRUE(DebugConsole::Current().Rows().empty());
    // A second request before the build queues a second build, which finds the page built.
    page.Initialize();
    RunFor(0.3f);
    EXPECT_EQ(Names().size(), 7u);
    page.Initialize();
    // This brings the time to 11.2 seconds, past 9.9 and 10.2, when builds for the second and
    // third requests would fall due.
    RunFor(6.f);
    EXPECT_EQ(Names().size(), 7u);
    EXPECT_EQ(page.optionalBuilds, 1);
}

TEST_F(ModuleDebuggerTest, GroupButtonsSwitchTheOptionalRowsAndRefreshEndsCollapsed) {
    WriteConfig(true);
    BuildPage();
    auto& console = DebugConsole::Current();
    const std::vector<std::string> required{"Enabled", "Ready", "State", "FailureReason",
                                            "InitializationDuration"};
    auto with = [&](std::vector<std::string> tail) {
        auto names = required;
        names.insert(names.end(), tail.begin(), tail.end());
        return names;
    };
    ASSERT_TRUE(console.PressButton("ExpandOptions"));
    EXPECT_EQ(Names(), with({"[CollapseOptions]", "[Bump]", "Counter"}));
    console.PressButton("Bump");
    EXPECT_EQ(console.ReadValue("Counter"), "1");
    ASSERT_TRUE(console.PressButton("CollapseOptions"));
    EXPECT_EQ(Names(), with({"[ExpandOptions]"}));

    console.PressButton("ExpandOptions");
    // Called while the group is expanded: the optional rows are built a second time and the group
    // closes.
    TestModuleDebugger::Instance().RefreshOptionalContainer();
    EXPECT_EQ(Names(), with({"[ExpandOptions]"}));
    EXPECT_EQ(TestModuleDebugger::Instance().optionalBuilds, 2);
    // One of each row after the refresh shows that the old optional rows were replaced, not added
    // to.
    console.PressButton("ExpandOptions");
    EXPECT_EQ(Names(), with({"[CollapseOptions]", "[Bump]", "Counter"}));
}

} // namespace
