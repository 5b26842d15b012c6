/*
 * Checks the debug console pages of four service modules: which rows each shows, with which
 * priorities, and what two of the buttons do. A page is produced by writing the module's config,
 * setting up the console, running the startup hook and letting 5.2 s pass, in that order. The rows
 * are then read back from the shared console and filtered by category, which is the module's name.
 * PageRows packs this sequence for the test that compares rows before and after the optional
 * section is expanded.
 */
#include "engine/application/Application.h"
#include "engine/extras/console/DebugConsole.h"
#include "services/crosspromo/Brisel.h"
#include "services/haptics/Vibrator.h"
#include "services/rating/Plaudo.h"
#include "services/update/Requor.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/services/haptics/AndroidDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace services {
namespace {

class EngagementDebugPagesTest : public framework_testing::FrameworkTest {
protected:
    using Rows = std::vector<std::pair<std::string, int>>;
    // Base for the priorities of some required rows, which count up from the lowest int, such as
    // kMin + 5 and kMin + 6.
    static constexpr int kMin = std::numeric_limits<int>::min();

    /// The page's rows other than the framework's, as (name, sort priority), before and after
    /// the optional section is expanded.
    std::pair<Rows, Rows> PageRows(const std::string& module, void (*hook)()) {
        // The console and the modules are shared, so a reset lets one test build several pages in
        // turn without rows from the page before. The config is written after it and before the
        // hook, so that the module starts with it.
        ResetFramework();
        testing_haptics::AndroidDevice{}.Script();
        WriteResource("Config/" + module + "Config", nlohmann::json::object());
        auto& console = engine::DebugConsole::Current();
        console.SetUp();
        hook();
        RunFor(5.2f);
        // Reads the console afresh on each call, so the same filter serves for the rows before and
        // after the expansion.
        const auto own = [&] {
            // Names dropped from the result because every page has them. Both ExpandOptions and
            // CollapseOptions are listed, since the filter runs in both states of the optional
            // section.
            static const std::vector<std::string> framework{
                "Enabled", "Ready", "State", "FailureReason", "Initialize",
                "InitializationDuration", "ExpandOptions", "CollapseOptions"};
            Rows rows;
            for (const auto& option : console.Rows())
                if (option.category == module &&
                    std::find(framework.begin(), framework.end(), option.name) == framework.end())
                    rows.emplace_back(option.name, option.sortPriority);
            return rows;
        };
        // Has to be taken before the button press, which changes what the console returns.
        const auto required = own();
        EXPECT_TRUE(console.PressButton("ExpandOptions", module));
        return {required, own()};
    }
};


TEST_F(EngagementDebugPagesTest, EachPageHasTheFrameworkRows) {
    struct Row {
        const char* module;
        void (*hook)();
    };
    // The rows hold plain function pointers to the static hooks, so one loop body covers four
    // unrelated classes.
    for (const Row& row :
         {Row{"Plaudo", &Plaudo::RunStartupHook}, Row{"Requor", &Requor::RunStartupHook},
          Row{"Vibrator", &Vibrator::RunStartupHook}, Row{"Brisel", &Brisel::RunStartupHook}}) {
        SCOPED_TRACE(row.module);
        ResetFramework();
        // The haptics page reads the device's vibrator.
        testing_haptics::AndroidDevice{}.Script();
        WriteResource(std::string("Config/") + row.module + "Config", nlohmann::json::object());
        auto& console = engine::DebugConsole::Current();
        console.SetUp();
        row.hook();
        RunFor(5.2f);

        ASSERT_TRUE(console.PressButton("ExpandOptions", row.module));
        std::vector<std::string> names;
        for (const auto& option : console.Rows())
            if (option.category == row.module) names.push_back(option.name);
        // A superset match leaves room for the module's own rows. ExpandOptions is not demanded,
        // because the section is already expanded here.
        EXPECT_THAT(names, ::testing::IsSupersetOf({"Enabled", "Ready", "State", "FailureReason",
                                                    "Initialize", "InitializationDuration",
                                                    "CollapseOptions"}));
    }
}

TEST_F(EngagementDebugPagesTest, EachPageAddsItsOwnRowsWithTheirPriorities) {
    using ::testing::Pair;
    using ::testing::UnorderedElementsAreArray;
    {
        SCOPED_TRACE("Plaudo");
        const auto [required, all] = PageRows("Plaudo", &Plaudo::RunStartupHook);
        EXPECT_THAT(required, UnorderedElementsAreArray({Pair("DontAskAgain", 0)}));
        // The expanded page keeps the required row and adds three optional ones, so DontAskAgain
        // appears in both lists.
        EXPECT_THAT(all, UnorderedElementsAreArray({Pair("DontAskAgain", 0),
                                                    Pair("RequestJudgement", 0),
                                                    Pair("UseBiasedRequest", 0),
                                                    Pair("MinimumStarsRequired", 0)}));
    }
    {
        SCOPED_TRACE("Requor");
        const auto [required, all] = PageRows("Requor", &Requor::RunStartupHook);
        // The store buttons are required rows, added with the optional ones.
        EXPECT_THAT(required, UnorderedElementsAreArray({Pair("forceUpdate", kMin + 5),
                                                         Pair("minimumVersion", kMin + 6),
                                                         Pair("Open AppStore", 0),
                                                         Pair("Open PlayStore", 0)}));
        // Expanding adds nothing to this page, so equal sizes are enough after the exact check
        // above.
        EXPECT_EQ(all.size(), required.size());
    }
    {
        SCOPED_TRACE("Vibrator");
        const auto [required, all] = PageRows("Vibrator", &Vibrator::RunStartupHook);
        EXPECT_THAT(required, UnorderedElementsAreArray({Pair("CanVibrate", kMin + 5)}));
        Rows expected{{"CanVibrate", kMin + 5}};
        // Each group of buttons numbers its rows upwards from its own start. This one runs from 1
        // for VibrateSoft to 6 for VibrateHeavy.
        int priority = 1;
        for (const char* name : {"VibrateSoft", "VibrateSelection", "VibrateLight",
                                 "VibrateMedium", "VibrateRigid", "VibrateHeavy"})
            expected.emplace_back(name, priority++);
        // The three presets take 10 to 12, leaving a gap after the group before.
        priority = 10;
        for (const char* name :
             {"VibratePresetSuccess", "VibratePresetWarning", "VibratePresetError"})
            expected.emplace_back(name, priority++);
        // The four effects take 20 to 23.
        priority = 20;
        for (const char* name :
             {"EFFECT_CLICK", "EFFECT_TICK", "EFFECT_HEAVY_CLICK", "EFFECT_DOUBLE_CLICK"})
            expected.emplace_back(name, priority++);
        // The twelve constants take 30 to 41, so a row inserted in the middle shifts the
        // priorities of those after it.
        priority = 30;
        for (const char* name :
             {"HF_LONG_PRESS", "HF_VIRTUAL_KEY", "HF_CONTEXT_CLICK", "HF_KEYBOARD_TAP",
              "HF_CLOCK_TICK", "HF_KEYBOARD_RELEASE", "HF_TEXT_HANDLE_MOVE", "HF_GESTURE_START",
              "HF_GESTURE_END", "HF_CONFIRM", "HF_REJECT", "HF_VIRTUAL_KEY_RELEASE"})
            expected.emplace_back(name, priority++);
        // The comparison ignores the order in which the console lists the rows; the priority in
        // each pair is what pins their place.
        EXPECT_THAT(all, UnorderedElementsAreArray(expected));
    }
}

TEST_F(EngagementDebugPagesTest, TheRequorStoreButtonsOpenTheConfiguredLinks) {
    // The links are written before the hook runs, so the module starts with them.
    WriteResource("Config/RequorConfig", {{"appStoreLink", "https://apps.example/q"},
                                          {"playStoreLink", "https://play.example/q"}});
    auto& console = engine::DebugConsole::Current();
    console.SetUp();
    Requor::RunStartupHook();
    RunFor(5.2f);
    ASSERT_TRUE(console.PressButton("Open AppStore", "Requor"));
    ASSERT_TRUE(console.PressButton("Open PlayStore", "Requor"));
    // Opened addresses are recorded in the order of the presses, which also shows that each button
    // uses its own link.
    EXPECT_THAT(engine::Application::OpenedUrls(),
                ::testing::ElementsAre("https://apps.example/q", "https://play.example/q"));
}

} // namespace
} // namespace services
