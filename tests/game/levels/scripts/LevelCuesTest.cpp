// The levels' cues: what the opening plays and what the completion adds, on the shipped assets
// of scratch, x-ray and drag levels, and the cue positions each script declares to the validator.
#include "game/levels/assets/LevelScriptNeeds.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::Cues;
using testing_support::kAllCues;

/// How the level is solved: the x-ray lens dragged onto its target, or a scrub along the hint.
enum class Solve { FollowHint, TraceHint };

struct CuesRow {
    const char* remoteName;
    Solve solve;
    /// Requested by the end of the opening.
    Cues opening;
    /// Requested from the completion on.
    Cues success;
};

// Transcribed from the level tables: the cues of the opening and of the callback.
const CuesRow kCueLevels[] = {
    {"JB_1", Solve::TraceHint, {0}, kAllCues}, {"JB_13", Solve::TraceHint, {}, {0}},
    {"LV_154", Solve::TraceHint, {}, {0}},     {"LV_163", Solve::TraceHint, {}, {0}},
    {"LV_101", Solve::TraceHint, {0, 1}, {}},  {"LV_219", Solve::TraceHint, {0, 1}, {2, 3}},
    {"LV_125", Solve::TraceHint, {}, {}},      {"LV_2", Solve::TraceHint, {}, kAllCues},
    {"LV_151", Solve::FollowHint, {0}, {1}},   {"LV_126", Solve::FollowHint, {}, {0}},
    {"LV_277", Solve::FollowHint, {}, {}},     {"LV_3", Solve::FollowHint, {}, kAllCues},
};

class LevelCues : public testing_support::ShippedLevelTest,
                  public ::testing::WithParamInterface<CuesRow> {};

TEST_P(LevelCues, PlaysItsRowsCuesAtTheOpeningAndFromTheCompletionOn) {
    const auto& row = GetParam();
    ASSERT_TRUE(PlayNamingCueClips(row.remoteName));
    RunFor(1.f);
    EXPECT_EQ(CuesRequested(), row.opening);
    if (row.solve == Solve::FollowHint) {
        FollowHint();
    } else {
        TraceHint();
    }
    ASSERT_EQ(completions, 1);
    RunFor(1.f);
    EXPECT_EQ(CuesRequested(), Union(row.opening, row.success));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCues, ::testing::ValuesIn(kCueLevels),
                         [](const auto& row) { return std::string(row.param.remoteName); });

// Single-drag levels, from their table.
const CuesRow kDragCueLevels[] = {
    {"LV_455", Solve::FollowHint, {}, {0}},       {"LV_461", Solve::FollowHint, {0}, {1}},
    {"LV_530", Solve::FollowHint, {}, kAllCues},  {"LV_630", Solve::FollowHint, {}, {}},
    {"LV_67", Solve::FollowHint, {0}, {1, 2, 3}}, {"LV_87", Solve::FollowHint, {0}, {1}},
    {"LV_95", Solve::FollowHint, {0}, {1, 2}},    {"LV_99", Solve::FollowHint, {0}, {}},
};

INSTANTIATE_TEST_SUITE_P(DragLevels, LevelCues, ::testing::ValuesIn(kDragCueLevels),
                         [](const auto& row) { return std::string(row.param.remoteName); });

struct DeclaredCues {
    const char* className;
    std::vector<int> cueIndices;
};

// Every cue position the level plays, opening and success, transcribed from the level tables.
TEST(LevelScriptNeeds, DeclareEveryCueTheirRowsPlay) {
    const DeclaredCues rows[] = {
        {"Level_271", {0}},    {"Level_279", {0, 1}},       {"Level_286", {0}},
        {"Level_382", {0}},    {"Level_297", {0, 1, 2, 3}}, {"JB_13", {0}},
        {"Level_154", {0}},    {"Level_163", {0}},          {"JB_1", {0}},
        {"Level_101", {0, 1}}, {"Level_219", {0, 1, 2, 3}}, {"Level_151", {0, 1}},
        {"Level_126", {0}},    {"Level_277", {}},           {"Level_2", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        const auto* needs = game::LevelScriptRegistry::Find(row.className);
        ASSERT_NE(needs, nullptr);
        EXPECT_EQ(needs->cueIndices, row.cueIndices);
    }
}

} // namespace
