// The autoplayer in-process: the game scene on the shipped level assets (and levels of its own:
// one that never completes, one tap level), levels played by following their hints.

#include "game/autoplay/Autoplayer.h"

#include "game/autoplay/AutoplayReport.h"
#include "game/core/GameManager.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

/// This test's own levels.
const std::filesystem::path kOwnLevels = std::filesystem::path(__FILE__).parent_path() / "assets";

/// The shipped assets folder with this test's levels ahead of "levels" in the catalog.
std::filesystem::path AutoplayAssetsDirectory() {
    // A function-local static, so the folder is made once, on first use, and shared by the tests
    // of this process.
    static const std::filesystem::path directory = testing_support::MakeAssetsDirectoryWith(
        "quimbly-autoplay-assets", {{"autoplaylevels", kOwnLevels}});
    return directory;
}

class AutoplayerTest : public testing_support::AssetsFolderTest {
protected:
    // The folder goes to the base constructor, so the catalog holds this test's levels before any
    // scene is loaded.
    AutoplayerTest() : AssetsFolderTest(AutoplayAssetsDirectory()) {}

    /// Serves the order, builds the scene and plays the order through.
    std::vector<game::AutoplayLevelReport> Autoplay(const std::vector<std::string>& order,
                                                    game::AutoplaySettings settings = {}) {
        // Serving comes before loading, since the scene takes its first level from the served
        // order.
        game::Autoplayer::ServeLevelOrder(order);
        LoadGameScene();
        // The player lives only for this call, so whatever the settings' callbacks capture must
        // outlive the call but no longer.
        game::Autoplayer player(std::move(settings));
        return player.Play(order);
    }

    /// The shipped levels (this test's own left out), read from the catalog so the tests follow
    /// it as it grows.
    static std::vector<std::string> ShippedRealLevels() {
        auto names = game::Autoplayer::ShippedLevelNames();
        std::erase_if(names, [](const std::string& name) {
            // A level counts as this test's own when its asset file lies in the folder next to
            // this source: "LV_900" is dropped because "Level_LV_900.json" exists there. A new
            // test level is therefore left out without a list to maintain.
            return std::filesystem::exists(kOwnLevels / ("Level_" + name + ".json"));
        });
        return names;
    }
};

TEST_F(AutoplayerTest, ShippedLevelsAreListedInNaturalOrderWithoutThePrefix) {
    const auto names = ShippedRealLevels();
    if (names.empty()) GTEST_SKIP() << "no level assets shipped yet";
    for (const auto& name : names) EXPECT_FALSE(name.starts_with("Level_")) << name;
    // Within a series the numbers rise by value ("LV_3" before "LV_20").
    for (std::size_t i = 1; i < names.size(); ++i) {
        // Cuts at the last underscore, so "LV_20" becomes the series "LV" and the number 20.
        // std::stoi throws when the tail does not start with a number, so this expects names that
        // end in one.
        const auto split = [](const std::string& name) {
            const auto at = name.rfind('_');
            return std::pair{name.substr(0, at), std::stoi(name.substr(at + 1))};
        };
        const auto [series, number] = split(names[i]);
        const auto [previousSeries, previousNumber] = split(names[i - 1]);
        // Only neighbours of the same series are compared. 3 before 20 passes by value, although
        // as text "LV_20" would sort before "LV_3", and a name listed twice fails because the
        // comparison is strict.
        if (series == previousSeries) {
            EXPECT_LT(previousNumber, number) << names[i];
        }
    }
    // The unfiltered list is needed here, as ShippedRealLevels has taken the test's own levels
    // out.
    const auto withOwn = game::Autoplayer::ShippedLevelNames();
    EXPECT_NE(std::find(withOwn.begin(), withOwn.end(), "LV_900"), withOwn.end())
        << "the catalog's every folder is read";
}

TEST_F(AutoplayerTest, FollowsTheHintsOfShippedLevelsToOneCompletionEach) {
    auto names = ShippedRealLevels();
    if (names.empty()) GTEST_SKIP() << "no level assets shipped yet";
    // At most the first four levels are played. Taking the minimum keeps a shorter list from being
    // padded with empty names.
    names.resize(std::min<std::size_t>(names.size(), 4));
    const auto reports = Autoplay(names);
    // Fatal on a mismatch, because the loop indexes the reports by the position of the names.
    ASSERT_EQ(reports.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& report = reports[i];
        SCOPED_TRACE(names[i]);
        EXPECT_TRUE(report.Passed()) << report.error.value_or("");
        EXPECT_EQ(report.asset, "Level_" + names[i]);
        EXPECT_FALSE(report.level.empty());
        EXPECT_EQ(report.completions, 1);
        // Has to stop the test when no delay was recorded, since the next lines dereference it.
        ASSERT_TRUE(report.delay);
        EXPECT_GT(*report.delay, 0.f);
        // The panel opens 0.75 s after the completion's delay.
        EXPECT_GE(report.simSeconds, *report.delay + 0.75);
    }
    EXPECT_EQ(game::AutoplaySummary(reports),
              "autoplay: " + std::to_string(names.size()) + " passed, 0 failed");
}

TEST_F(AutoplayerTest, ALevelThatNeverCompletesFailsWithAReasonAndTheRunGoesOn) {
    // The level after the stuck one is this test's own tap level, which completes well within
    // the bound whatever the shipped levels are.
    const std::vector<std::string> order{"LV_900", "LV_901"};
    game::AutoplaySettings settings;
    // The bound applies per level, so the stuck level uses up its own four seconds and leaves the
    // next one a full share.
    settings.levelSeconds = 4.f;
    const auto reports = Autoplay(order, settings);
    ASSERT_EQ(reports.size(), order.size());
    const auto& stuck = reports.front();
    // Passed and completed are separate: a level can complete and still fail, but this one did
    // neither.
    EXPECT_FALSE(stuck.Passed());
    EXPECT_FALSE(stuck.completed);
    EXPECT_EQ(stuck.level, "LevelBase");
    EXPECT_EQ(stuck.completions, 0);
    ASSERT_TRUE(stuck.error);
    // The reason is checked piece by piece, so the text between the pieces may change without
    // breaking the test.
    EXPECT_NE(stuck.error->find("not complete after 4 s"), std::string::npos) << *stuck.error;
    EXPECT_NE(stuck.error->find("no live hint"), std::string::npos) << *stuck.error;
    EXPECT_NE(stuck.error->find("no popup open"), std::string::npos)
        << "the reason says what holds the screen: " << *stuck.error;
    // The time is simulated, so it ends close to the four-second bound however fast the machine
    // is.
    EXPECT_NEAR(stuck.simSeconds, 4.0, 0.05);
    EXPECT_TRUE(reports[1].Passed()) << reports[1].error.value_or("");
    EXPECT_EQ(reports[1].level, "TestTapLevel");
    EXPECT_EQ(reports[1].completions, 1);
    // A missing delay becomes 0 and fails the comparison with 1, so no separate check for presence
    // is needed.
    EXPECT_FLOAT_EQ(reports[1].delay.value_or(0.f), 1.f);
    EXPECT_EQ(game::AutoplaySummary(reports), "autoplay: 1 passed, 1 failed");
}

TEST_F(AutoplayerTest, ANextButtonAPlayerCannotPressFailsTheLevelNamingIt) {
    const std::vector<std::string> order{"LV_901"};
    // The steps of Autoplay are written out here because the button has to be hidden between
    // building the scene and playing it.
    game::Autoplayer::ServeLevelOrder(order);
    LoadGameScene();
    const auto& next = game::GameManager::Instance->UiManager->NextLevelPanel->nextLevelButton;
    ASSERT_TRUE(next);
    // Hides the object and leaves the button component as it was, which is why the reason says "is
    // hidden" and not that it takes no presses.
    next->GetSceneObject()->SetActive(false);
    game::AutoplaySettings settings;
    settings.loadSeconds = 2.f;
    game::Autoplayer player(settings);
    const auto reports = player.Play(order);
    ASSERT_EQ(reports.size(), 1u);
    // The level itself was finished. The failure belongs to the step after it, so the report keeps
    // completed as true and carries an error as well.
    EXPECT_TRUE(reports[0].completed);
    EXPECT_FALSE(reports[0].Passed());
    EXPECT_EQ(reports[0].error.value_or(""),
              "the control NextLevelPanel.nextLevelButton is hidden");
}

TEST_F(AutoplayerTest, ALevelWhoseHintsRunOutIsPlayedByTheRecipeItsAssetCarries) {
    std::vector<std::string> timeline;
    game::AutoplaySettings settings;
    settings.levelSeconds = 6.f;
    // The callback keeps a reference to the timeline, which is declared first and so outlives the
    // player made inside Autoplay.
    settings.narrate = [&timeline](const std::string& line) { timeline.push_back(line); };
    const auto reports = Autoplay({"LV_902"}, settings);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].Passed()) << reports[0].error.value_or("");
    EXPECT_EQ(reports[0].completions, 1);
    // Counts the lines that contain the text, so whatever the narration puts around a move does
    // not matter.
    const auto made = [&timeline](const std::string& move) {
        return std::count_if(timeline.begin(), timeline.end(), [&move](const std::string& line) {
            return line.find(move) != std::string::npos;
        });
    };
    // Exactly one line, so a move that was repeated or tried again would fail here even though the
    // level passes.
    EXPECT_EQ(made("recipe move 0: tap Tap_0"), 1);
    EXPECT_EQ(made("hint "), 0) << "a level with a recipe is not played by its hints";
}

// The shipped `Level_610`'s tool has no hint: its recipe move carries its own path, onto the
// target and across the cover.
TEST_F(AutoplayerTest, ARecipeMoveOfAnUnhintedDragFollowsThePathTheRecipeGives) {
    std::vector<std::string> timeline;
    game::AutoplaySettings settings;
    settings.levelSeconds = 10.f;
    settings.narrate = [&timeline](const std::string& line) { timeline.push_back(line); };
    const auto reports = Autoplay({"LV_610"}, settings);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].Passed()) << reports[0].error.value_or("");
    // Counts lines that name the drag and do not give it an empty path. The space before the zero
    // matters: "10 points" contains "0 points" but not " 0 points", so a path of ten points still
    // counts.
    EXPECT_EQ(std::count_if(timeline.begin(), timeline.end(),
                            [](const std::string& line) {
                                return line.find("recipe move 0: drag Tool along") !=
                                           std::string::npos &&
                                       line.find(" 0 points") == std::string::npos;
                            }),
              1);
}

TEST_F(AutoplayerTest, ALevelPassesOnlyWithTheCompletionCountItsAssetCarries) {
    // The tap level completes once, but its asset says twice.
    const auto once = Autoplay({"LV_903"});
    ASSERT_EQ(once.size(), 1u);
    EXPECT_TRUE(once[0].completed);
    EXPECT_FALSE(once[0].Passed());
    EXPECT_EQ(once[0].error.value_or(""), "completed 1 times");
}

TEST_F(AutoplayerTest, AShippedLevelThatCompletesTwiceByDesignPassesWithBothCalls) {
    const auto names = ShippedRealLevels();
    // Playing a name the catalog lacks would end as a level that never came into play, so the test
    // is skipped instead.
    if (std::find(names.begin(), names.end(), "LV_581") == names.end()) {
        GTEST_SKIP() << "LV_581 is not shipped";
    }
    const auto reports = Autoplay({"LV_581"});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].Passed()) << reports[0].error.value_or("");
    // The counterpart of the tap level above: here two completions are the expected count and no
    // error.
    EXPECT_EQ(reports[0].completions, 2);
}

TEST_F(AutoplayerTest, ALevelThatDoesNotComeIntoPlayStopsTheRunWithALinePerLevel) {
    game::AutoplaySettings settings;
    settings.loadSeconds = 3.f;
    // The first name has no asset and the second is a real level. The second is still reported as
    // not played, because the run stops at the first level that fails to load.
    const auto reports = Autoplay({"LV_99999", "LV_900"}, settings);
    ASSERT_EQ(reports.size(), 2u);
    // The asset name is made from the ordered name, so it is filled in even when no such level
    // came into play.
    EXPECT_EQ(reports[0].asset, "Level_LV_99999");
    ASSERT_TRUE(reports[0].error);
    EXPECT_NE(reports[0].error->find("no level came into play"), std::string::npos);
    ASSERT_TRUE(reports[1].error);
    EXPECT_NE(reports[1].error->find("not played"), std::string::npos);
}

TEST(AutoplayReport, WritesOneJsonObjectPerLineWithTheContractsFieldsInOrder) {
    game::AutoplayLevelReport passed;
    passed.level = "Level_1";
    passed.asset = "Level_LV_1";
    passed.completed = true;
    passed.completions = 1;
    passed.delay = 2.6f;
    passed.finalAnimation = 3;
    passed.simSeconds = 3.4;
    passed.cpuMs = 12.3456;
    passed.mode = "chapter";
    game::AutoplayLevelReport failed;
    // Only the asset and the error are set. The rest keeps its defaults, which the parsed second
    // line shows as not completed and mode "main".
    failed.asset = "Level_LV_2";
    failed.error = "not complete after 90 s";
    // The text is compared whole, so the order of the fields counts. The float 2.6 is written as
    // 2.6 without the digits that widening it to double would add, and 12.3456 is rounded to
    // 12.346.
    EXPECT_EQ(
        passed.ToJsonLine(),
        R"({"level":"Level_1","asset":"Level_LV_1","mode":"chapter","completed":true,"completions":1,)"
        R"("delay":2.6,"final_animation":3,"sim_seconds":3.4,"cpu_ms":12.346,"error":null})");
    const auto file = testing_support::MakeTemporaryDirectory("quimbly-autoplay-report") / "r";
    // The result is an optional error like that of a press, so false means the file was written.
    ASSERT_FALSE(game::WriteAutoplayReport(file, {passed, failed}));
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    // Each line is parsed by itself. A record spread over two lines would make the parser throw,
    // so this also holds the one-object-per-line rule.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["error"], "not complete after 90 s");
    EXPECT_EQ(lines[1]["completed"], false);
    EXPECT_EQ(lines[1]["mode"], "main");
    EXPECT_EQ(game::AutoplaySummary({passed, failed}), "autoplay: 1 passed, 1 failed");
    // A folder that does not exist makes the write return an error, which the caller has to look
    // at.
    EXPECT_TRUE(game::WriteAutoplayReport("/nonexistent/dir/report", {passed}));
}

} // namespace
