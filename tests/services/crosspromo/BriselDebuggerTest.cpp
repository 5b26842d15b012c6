/*
 * Checks that the debug console's "Log JSON" button writes the configured promotion set to the
 * Brisel logger. The config and the console must be set up before the startup hook runs, and
 * simulated time must pass before the buttons are pressed.
 */
#include "services/crosspromo/BriselDebugger.h"

#include "engine/extras/console/DebugConsole.h"
#include "services/crosspromo/Brisel.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace services {
namespace {

class BriselDebuggerTest : public framework_testing::FrameworkTest {};

TEST_F(BriselDebuggerTest, LogJsonWritesThePromotionSetOnTheModulesLogger) {
    const nlohmann::json data{
        {"PinnedPromoId", "Quimbly2"},
        {"Promos", {{"Quimbly2", {{"title", "Quimbly 2"}, {"hrImages", {"https://a.example/1"}}}}}}};
    WriteResource("Config/BriselConfig", {{"CrossPromoData", data}});
    auto& console = engine::DebugConsole::Current();
    console.SetUp();
    Brisel::RunStartupHook();
    RunFor(5.2f);
    // The category is expanded before the rows are read, since the option is looked for among the
    // listed rows.
    ASSERT_TRUE(console.PressButton("ExpandOptions", "Brisel"));
    const auto rows = console.Rows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [](const auto& option) { return option.name == "Log JSON"; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->category, "Brisel");
    EXPECT_EQ(row->sortPriority, 0);

    // Drops what the start logged, so the single line expected below can only come from the
    // button.
    Log().Clear();
    ASSERT_TRUE(console.PressButton("Log JSON", "Brisel"));
    const auto lines = Lines("Brisel");
    ASSERT_EQ(lines.size(), 1u);
    // Only the text before the first line break is parsed, so the JSON has to be written on one
    // line.
    const auto logged = nlohmann::json::parse(lines[0].substr(0, lines[0].find('\n')));
    EXPECT_EQ(logged["PinnedPromoId"], "Quimbly2");
    EXPECT_EQ(logged["Promos"]["Quimbly2"]["title"], "Quimbly 2");
    EXPECT_EQ(logged["Promos"]["Quimbly2"]["hrImages"][0], "https://a.example/1");
}

} // namespace
} // namespace services
