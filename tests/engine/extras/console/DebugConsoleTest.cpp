#include "engine/extras/console/DebugConsole.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

std::shared_ptr<ConsoleOption> Flag(std::string name, std::string category, int priority,
                                    bool value = true) {
    return ConsoleOption::Value<bool>({.name = std::move(name),
                                       .getter = [value] { return value; },
                                       .category = std::move(category),
                                       .sortPriority = priority});
}

std::shared_ptr<ConsoleOption> Button(
    std::string name, std::string category, int priority, std::function<void()> action = [] {}) {
    return ConsoleOption::Button({.name = std::move(name),
                                  .action = std::move(action),
                                  .category = std::move(category),
                                  .sortPriority = priority});
}

std::vector<std::string> Names(const DebugConsole& console) {
    std::vector<std::string> names;
    for (const auto& row : console.Rows()) names.push_back(row.category + "/" + row.name);
    return names;
}

class DebugConsoleTest : public testing_support::EngineTest {
protected:
    DebugConsole& console = DebugConsole::Current();
};

TEST_F(DebugConsoleTest, StartsDownAndIsOnePerEngine) {
    EXPECT_FALSE(console.IsSetUp());
    console.SetUp();
    EXPECT_TRUE(DebugConsole::Current().IsSetUp());
    EXPECT_EQ(&DebugConsole::Current(), &console);
}

TEST_F(DebugConsoleTest, ListsByCategoryThenPriorityThenArrival) {
    console.AddOption(Flag("Zeta", "Kestrow", 0));
    console.AddOption(Flag("Ready", "Holdra", INT_MIN + 1));
    auto container = std::make_shared<ConsoleOptionContainer>();
    container->AddOption(Button("Later", "Holdra", 0));
    container->AddOption(Flag("First", "Holdra", -5));
    console.AddOptionContainer(container);
    console.AddOption(Flag("Enabled", "Holdra", INT_MIN));
    console.AddOption(Flag("Tie", "Holdra", 0));
    console.AddOption(Flag("Alpha", "Dorvish", 3));

    EXPECT_EQ(Names(console), (std::vector<std::string>{
                                  "Dorvish/Alpha", "Holdra/Enabled", "Holdra/Ready", "Holdra/First",
                                  "Holdra/Later", "Holdra/Tie", "Kestrow/Zeta"}));
    EXPECT_EQ(console.Listing(), "[Dorvish]\n"
                                 "  Alpha: True\n"
                                 "[Holdra]\n"
                                 "  Enabled: True\n"
                                 "  Ready: True\n"
                                 "  First: True\n"
                                 "  [Later]\n"
                                 "  Tie: True\n"
                                 "[Kestrow]\n"
                                 "  Zeta: True\n");
}

TEST_F(DebugConsoleTest, AddsAndRemovesSingleRowsAndContainers) {
    auto single = Flag("Single", "A", 0);
    auto container = std::make_shared<ConsoleOptionContainer>();
    auto inside = Flag("Inside", "A", 1);
    container->AddOption(inside);

    console.AddOption(single);
    console.AddOption(single); // once only
    console.AddOptionContainer(container);
    console.AddOptionContainer(container);
    EXPECT_EQ(Names(console), (std::vector<std::string>{"A/Single", "A/Inside"}));

    // A row of a container is not a single row of the console.
    EXPECT_FALSE(console.RemoveOption(inside));
    EXPECT_TRUE(console.RemoveOption(single));
    EXPECT_FALSE(console.RemoveOption(single));
    EXPECT_EQ(Names(console), (std::vector<std::string>{"A/Inside"}));

    // Changes to a container in the console show at once.
    container->AddOption(Flag("Added", "A", 2));
    EXPECT_EQ(Names(console), (std::vector<std::string>{"A/Inside", "A/Added"}));
    EXPECT_TRUE(container->RemoveOption(inside));
    EXPECT_FALSE(container->RemoveOption(inside));
    EXPECT_EQ(Names(console), (std::vector<std::string>{"A/Added"}));

    EXPECT_TRUE(console.RemoveOptionContainer(container));
    EXPECT_FALSE(console.RemoveOptionContainer(container));
    EXPECT_TRUE(console.Rows().empty());
    EXPECT_EQ(console.Listing(), "");
}

TEST_F(DebugConsoleTest, ButtonsMaySwapContainersWhilePressed) {
    // The collapsible group of a module page: each button swaps one container for the other.
    auto collapsed = std::make_shared<ConsoleOptionContainer>();
    auto expanded = std::make_shared<ConsoleOptionContainer>();
    collapsed->AddOption(Button("ExpandOptions", "Holdra", 0, [&] {
        console.AddOptionContainer(expanded);
        console.RemoveOptionContainer(collapsed);
    }));
    expanded->AddOption(Button("CollapseOptions", "Holdra", 0, [&] {
        console.RemoveOptionContainer(expanded);
        console.AddOptionContainer(collapsed);
    }));
    expanded->AddOption(Flag("Optional", "Holdra", 0));
    console.AddOptionContainer(collapsed);

    EXPECT_TRUE(console.PressButton("ExpandOptions"));
    EXPECT_EQ(Names(console),
              (std::vector<std::string>{"Holdra/CollapseOptions", "Holdra/Optional"}));
    EXPECT_TRUE(console.PressButton("CollapseOptions", "Holdra"));
    EXPECT_EQ(Names(console), (std::vector<std::string>{"Holdra/ExpandOptions"}));

    // Refreshing keeps only the first row of the group: remove the second one n - 1 times.
    expanded->AddOption(Flag("More", "Holdra", 1));
    for (size_t n = expanded->Options().size(); n > 1; --n)
        expanded->RemoveOption(expanded->Options()[1]);
    ASSERT_EQ(expanded->Options().size(), 1u);
    EXPECT_EQ(expanded->Options().front()->Name(), "CollapseOptions");
}

TEST_F(DebugConsoleTest, ValuesAreReadEachTimeAndSetByName) {
    int level = 3;
    double speed = 0.1;
    std::string state = "NotInitialized";
    bool enabled = false;
    console.AddOption(ConsoleOption::Value<int>({.name = "Level",
                                                 .getter = [&] { return level; },
                                                 .setter = [&](int v) { level = v; },
                                                 .category = "Game"}));
    console.AddOption(ConsoleOption::Value<double>({.name = "Speed",
                                                    .getter = [&] { return speed; },
                                                    .setter = [&](double v) { speed = v; },
                                                    .category = "Game"}));
    console.AddOption(ConsoleOption::Value<std::string>(
        {.name = "State", .getter = [&] { return state; }, .category = "Game"}));
    console.AddOption(ConsoleOption::Value<bool>({.name = "Enabled",
                                                  .getter = [&] { return enabled; },
                                                  .setter = [&](bool v) { enabled = v; },
                                                  .category = "Game"}));
    console.AddOption(Button("Level", "Game", 9)); // a button of the same name

    EXPECT_EQ(console.Listing(), "[Game]\n"
                                 "  Level: 3 [editable]\n"
                                 "  Speed: 0.1 [editable]\n"
                                 "  State: NotInitialized\n"
                                 "  Enabled: False [editable]\n"
                                 "  [Level]\n");
    state = "Initializing";
    EXPECT_EQ(console.ReadValue("State"), "Initializing");

    struct Row {
        const char* name;
        const char* text;
        bool accepted;
    };
    const std::vector<Row> rows = {
        {"Level", "12", true},     {"Level", "1.5", false},   {"Level", "99999999999", false},
        {"Speed", "2.25", true},   {"Speed", "fast", false},  {"Enabled", "true", true},
        {"Enabled", "yes", false}, {"State", "Ready", false}, {"Missing", "1", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " = " + row.text);
        Log().Clear();
        EXPECT_EQ(console.SetValue(row.name, row.text), row.accepted);
        EXPECT_EQ(Log().Count(LogSeverity::Warning), row.accepted ? 0 : 1);
    }
    EXPECT_EQ(level, 12);
    EXPECT_EQ(speed, 2.25);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(state, "Initializing");
    EXPECT_EQ(console.ReadValue("Level"), "12");
    EXPECT_FALSE(console.ReadValue("Missing"));
}

TEST_F(DebugConsoleTest, PressingFindsButtonsByNameAndCategory) {
    std::vector<std::string> pressed;
    console.AddOption(Button("Initialize", "Kestrow", 0, [&] { pressed.push_back("Kestrow"); }));
    console.AddOption(Button("Initialize", "Holdra", 0, [&] { pressed.push_back("Holdra"); }));
    console.AddOption(Flag("Flag", "Holdra", 0));

    EXPECT_TRUE(console.PressButton("Initialize")); // first shown: Holdra
    EXPECT_TRUE(console.PressButton("Initialize", "Kestrow"));
    EXPECT_FALSE(console.PressButton("Initialize", "Dorvish"));
    EXPECT_FALSE(console.PressButton("Flag"));
    EXPECT_EQ(pressed, (std::vector<std::string>{"Holdra", "Kestrow"}));
    EXPECT_EQ(Log().Count("no button 'Flag'"), 1);
}

} // namespace
} // namespace engine
