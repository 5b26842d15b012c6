// The scratch levels on their shipped assets: each is solved by scrubbing along its hints, and
// completes exactly once, strictly above its share, with its row's delay and animation.
#include "engine/extras/scratch/ScratchCard.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/hints/HintPanel.h"
#include "game/levels/mechanics/erase/Eraser.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using engine::Vector2;

using testing_support::kD1;
using testing_support::LaterSwitch;
using testing_support::TableDelay;

// Each row feeds both ScratchLevelRow tests: remoteName is what Play loads, while className must
// match the script name the level registers under and also names the test instance.
struct ScratchRowCase {
    const char* className;
    const char* remoteName;
    // A strict bound: erasing exactly this share must not complete the level, the next cell must.
    float share;
    // Turned into seconds by Evaluate once the level is loaded, then compared with the one
    // recorded delay to within 1e-4.
    TableDelay delay;
    /// The animation current once the completion and its callback have run.
    int animation;
    // A second switch that follows the completion, for the rows that have one. JB_1, for example,
    // is on animation 1 right after completing and on animation 2 once the later delay has run.
    // Rows without it make no check past the first animation.
    std::optional<LaterSwitch> later{};
};

// Transcribed from the level tables, independently of the scripts and the manifest.
const std::vector<ScratchRowCase> kScratchLevels = {
    {"JB_1", "JB_1", 0.7f, kD1, 1, LaterSwitch{kD1, 2}},
    {"JB_4", "JB_4", 0.7f, kD1, 1},
    {"JB_13", "JB_13", 0.7f, kD1, 1},
    {"Level_2", "LV_2", 0.75f, kD1, 1},
    {"Level_24", "LV_24", 0.8f, kD1, 1},
    {"Level_100", "LV_100", 0.7f, kD1, 1},
    {"Level_101", "LV_101", 0.8f, kD1, 1},
    {"Level_107", "LV_107", 0.9f, kD1, 1},
    {"Level_112", "LV_112", 0.75f, kD1, 1},
    {"Level_113", "LV_113", 0.9f, kD1, 1},
    {"Level_125", "LV_125", 0.9f, kD1, 2},
    {"Level_127", "LV_127", 0.9f, kD1, 1},
    {"Level_128", "LV_128", 0.4f, kD1, 1},
    {"Level_130", "LV_130", 0.6f, kD1, 1},
    {"Level_134", "LV_134", 0.7f, kD1, 1},
    {"Level_137", "LV_137", 0.7f, kD1, 1},
    {"Level_143", "LV_143", 0.8f, kD1, 1},
    {"Level_144", "LV_144", 0.8f, kD1, 1},
    {"Level_152", "LV_152", 0.7f, kD1, 1},
    {"Level_154", "LV_154", 0.8f, kD1, 1},
    {"Level_163", "LV_163", 0.8f, kD1, 1},
    {"Level_166", "LV_166", 0.75f, kD1, 1},
    {"Level_170", "LV_170", 0.6f, kD1, 1},
    {"Level_175", "LV_175", 0.75f, kD1, 1},
    {"Level_180", "LV_180", 0.7f, {{}, 3.f}, 1},
    {"Level_183", "LV_183", 0.7f, {{}, 2.f}, 1},
    {"Level_192", "LV_192", 0.75f, kD1, 1},
    {"Level_213", "LV_213", 0.75f, {{1}, 0.7f}, 1},
    {"Level_214", "LV_214", 0.75f, kD1, 1},
    {"Level_215", "LV_215", 0.5f, kD1, 1},
    {"Level_219", "LV_219", 0.75f, kD1, 2, LaterSwitch{{{2}}, 3}},
    {"Level_221", "LV_221", 0.65f, kD1, 1},
    {"Level_226", "LV_226", 0.5f, kD1, 1, LaterSwitch{kD1, 2}},
    {"Level_228", "LV_228", 0.75f, kD1, 1},
    {"Level_229", "LV_229", 0.7f, {{}, 1.5f}, 1},
    {"Level_239", "LV_239", 0.75f, kD1, 1},
    {"Level_243", "LV_243", 0.35f, kD1, 1},
    {"Level_248", "LV_248", 0.7f, {{}, 1.f}, 1},
    {"Level_273", "LV_273", 0.5f, {{}, 2.f}, 1},
    {"Level_318", "LV_318", 0.75f, kD1, 1},
    {"Level_322", "LV_322", 0.75f, kD1, 1},
    {"Level_33", "LV_33", 0.75f, kD1, 1},
    {"Level_338", "LV_338", 0.5f, {{}, 2.f}, 1},
    {"Level_340", "LV_340", 0.5f, {{}, 2.f}, 1},
    {"Level_348", "LV_348", 0.85f, {{}, 2.f}, 1},
    {"Level_349", "LV_349", 0.75f, {{}, 1.f}, 1},
    {"Level_36", "LV_36", 0.75f, kD1, 1},
    {"Level_360", "LV_360", 0.5f, {{}, 2.f}, 1},
    {"Level_364", "LV_364", 0.5f, {{}, 2.f}, 1},
    {"Level_365", "LV_365", 0.5f, {{}, 2.f}, 1},
    {"Level_368", "LV_368", 0.5f, kD1, 1},
    {"Level_377", "LV_377", 0.5f, {{}, 2.f}, 2},
    {"Level_380", "LV_380", 0.5f, {{}, 2.f}, 1},
    {"Level_384", "LV_384", 0.5f, {{}, 2.f}, 1},
    {"Level_385", "LV_385", 0.5f, kD1, 1},
    {"Level_394", "LV_394", 0.75f, kD1, 1},
    {"Level_42", "LV_42", 0.75f, kD1, 1},
    {"Level_422", "LV_422", 0.5f, {{}, 2.f}, 1, LaterSwitch{kD1, 2}},
    {"Level_431", "LV_431", 0.5f, {{}, 2.f}, 2, LaterSwitch{{{2}}, 3}},
    {"Level_433", "LV_433", 0.75f, {{}, 2.f}, 1, LaterSwitch{kD1, 2}},
    {"Level_439", "LV_439", 0.75f, kD1, 1},
    {"Level_44", "LV_44", 0.4f, kD1, 1},
    {"Level_440", "LV_440", 0.5f, kD1, 1},
    {"Level_447", "LV_447", 0.75f, kD1, 1},
    {"Level_449", "LV_449", 0.75f, kD1, 1},
    {"Level_45", "LV_45", 0.7f, {{1}, 1.f}, 1},
    {"Level_477", "LV_477", 0.75f, kD1, 1},
    {"Level_480", "LV_480", 0.75f, kD1, 1},
    {"Level_486", "LV_486", 0.75f, kD1, 1},
    {"Level_488", "LV_488", 0.75f, kD1, 1},
    {"Level_489", "LV_489", 0.75f, kD1, 1},
    {"Level_495", "LV_495", 0.75f, kD1, 1},
    {"Level_496", "LV_496", 0.75f, kD1, 1},
    {"Level_511", "LV_511", 0.75f, kD1, 1},
    {"Level_516", "LV_516", 0.95f, kD1, 1},
    {"Level_517", "LV_517", 0.85f, kD1, 1},
    {"Level_519", "LV_519", 0.85f, kD1, 1},
    {"Level_523", "LV_523", 0.85f, kD1, 1},
    {"Level_543", "LV_543", 0.85f, kD1, 1},
    {"Level_547", "LV_547", 0.85f, kD1, 1},
    {"Level_553", "LV_553", 0.85f, kD1, 1},
    {"Level_565", "LV_565", 0.85f, kD1, 1},
    {"Level_567", "LV_567", 0.85f, kD1, 2},
    {"Level_568", "LV_568", 0.85f, kD1, 1},
    {"Level_57", "LV_57", 0.7f, kD1, 1},
    {"Level_571", "LV_571", 0.85f, kD1, 1},
    {"Level_576", "LV_576", 0.85f, kD1, 1},
    {"Level_595", "LV_595", 0.85f, kD1, 1},
    {"Level_597", "LV_597", 0.85f, kD1, 1},
    {"Level_598", "LV_598", 0.85f, {{}, 1.f}, 1},
    {"Level_599", "LV_599", 0.85f, {{}, 1.f}, 1},
    {"Level_602", "LV_602", 0.85f, {{}, 1.f}, 1},
    {"Level_61", "LV_61", 0.7f, kD1, 1},
    {"Level_68", "LV_68", 0.8f, {{}, 2.f}, 1},
    {"Level_70", "LV_70", 0.9f, {{}, 2.f}, 1},
    {"Level_71", "LV_71", 0.8f, kD1, 1},
    {"Level_79", "LV_79", 0.8f, {{2}}, 2},
    {"Level_90", "LV_90", 0.6f, kD1, 1},
    {"Level_91", "LV_91", 0.8f, kD1, 1},
    {"Level_92", "LV_92", 0.9f, {{1}, 1.f}, 1},
    {"Level_94", "LV_94", 0.7f, kD1, 1},
    {"Level_452", "LV_452", 0.75f, {{}, 2.f}, 2, LaterSwitch{{{2}}, 3}},
    {"Level_83", "LV_83", 0.85f, kD1, 2},
};

/// A shipped scratch level and ways to erase its covers: along a hint's path with the brush
/// the asset gives, or cell by cell.
class ScratchLevelTest : public testing_support::ShippedLevelTest {
protected:
    // The index counts the level's mechanics and must name one that is an Eraser, because CardOf
    // and the tool tests use the result without a check.
    engine::Ref<game::Eraser> EraserOf(std::size_t mechanic = 0) const {
        return Mechanic(mechanic).As<game::Eraser>();
    }
    engine::Ref<engine::ScratchCard> CardOf(std::size_t mechanic = 0) const {
        return EraserOf(mechanic)->scratchCard;
    }

    /// The first point of hint `index`'s path that a press would give to an interface element
    /// (a HUD button) instead of the cover; none when the whole path is clear.
    std::optional<Vector2> PathPointOnInterface(std::size_t index = 0) const {
        // Points are tried in path order, so the result is the earliest blocked spot. The raycast
        // works in screen coordinates, hence the conversion, but the world position is returned so
        // that a failure message can be matched to the asset.
        for (const auto& point : level->LevelHint->Hints.at(index)->Locations) {
            const Vector2 at = point->Position().XY();
            if (engine::EventSystem::Current().Raycast(ScreenOf(at)).object) return at;
        }
        return std::nullopt;
    }

    /// Erases the next `count` cells of the card's grid, row by row from the bottom, with a
    /// brush too small to reach a neighbouring cell; then one frame.
    void EraseCells(const engine::Ref<engine::ScratchCard>& card, int count) {
        const auto surface = card->Surface();
        // Cell positions are worked out from the surface's world centre and its sprite size alone,
        // so the mapping holds for a surface that is neither rotated nor scaled.
        const Vector2 centre = surface->GetTransform()->Position().XY();
        const Vector2 size = surface->GetSprite().size;
        constexpr int kCells = engine::ScratchCard::kGridCells;
        // Turns a running index into the centre of its cell. On a grid 10 cells wide, index 23 is
        // column 3, row 2, which lies at -0.15 of the width and -0.25 of the height from the
        // surface's centre.
        const auto cell = [&](int index) {
            const int column = index % kCells;
            const int row = index / kCells;
            return Vector2{centre.x + ((column + 0.5f) / kCells - 0.5f) * size.x,
                           centre.y + ((row + 0.5f) / kCells - 0.5f) * size.y};
        };
        // The strokes run through cell centres, so a quarter of a cell's width stays clear of the
        // side edges, which are half a width away. It stays clear of the rows above and below as
        // long as a cell is taller than half its width.
        card->SetBrushRadius(0.25f * size.x / kCells);
        while (count > 0) {
            const int first = erasedCells_;
            // A stroke stops at the end of its row, since a straight line on to the next row would
            // cut across other cells. On a grid 10 wide with 7 cells already erased, a count of 5
            // becomes cells 7 to 9 and then cells 10 to 11.
            const int inRow = std::min(count, kCells - first % kCells);
            const int last = first + inRow - 1;
            engine::Input::InjectPointerDown(engine::kPrimaryFinger, ScreenOf(cell(first)));
            // One move spans the whole run, which relies on the card erasing along the line
            // between two pointer positions and not just at its ends. For a single cell both ends
            // coincide.
            engine::Input::InjectPointerMove(engine::kPrimaryFinger, ScreenOf(cell(last)));
            engine::Input::InjectPointerUp(engine::kPrimaryFinger, ScreenOf(cell(last)));
            // Advancing the cursor here lets a later call carry on at the next fresh cell, so
            // asking for one more cell raises the share by exactly one cell.
            erasedCells_ += inRow;
            count -= inRow;
        }
        // The strokes above are injected with no frame between them, so this single frame comes
        // after the full count, and the caller's checks see its effect.
        Frame();
        card->SetBrushRadius(engine::ScratchCard::kDefaultBrushRadius);
    }

    /// The most cells whose share is not above `share`.
    static int CellsAtMost(float share) {
        // Here kCells is the whole grid, not the width of one row as in EraseCells.
        constexpr int kCells = engine::ScratchCard::kGridCells * engine::ScratchCard::kGridCells;
        int cells = 0;
        while (static_cast<float>(cells + 1) / static_cast<float>(kCells) <= share) ++cells;
        // The count is found by trying the same float division a share is made of, so rounding at
        // the boundary cannot shift it by a cell. With 100 cells and a share of 0.75, 75 still
        // passes and 76 does not, giving 75. A share of 1 gives the full grid.
        return cells;
    }

    /// Lets the opening animation play out, as a player watching the level would.
    void WatchTheOpening() { RunFor(Duration(0) + 0.1f); }

private:
    // The next cell EraseCells will take. It belongs to the fixture and not to a card, so a test
    // that passed a second card would start partway through that card's grid. GoogleTest builds a
    // new fixture for each test, which resets it.
    int erasedCells_ = 0;
};

class ScratchLevelRow : public ScratchLevelTest,
                        public ::testing::WithParamInterface<ScratchRowCase> {};

// Runs the level the way a player would follow the hint, then rubs along the same path again to
// show that the completion is not repeated.
TEST_P(ScratchLevelRow, ScrubbingAlongItsHintCompletesItOnceWithItsRowsDelayAndAnimation) {
    const auto& row = GetParam();
    ASSERT_TRUE(Play(row.remoteName));
    EXPECT_EQ(RegisteredName(), row.className);
    WatchTheOpening();
    // Checked before tracing, because a press that lands on a button would never reach the cover,
    // and the failed trace would then give no clue why. It is an expectation only, so the trace
    // still runs and both results are reported.
    const auto blocked = PathPointOnInterface();
    EXPECT_FALSE(blocked) << "an interface element takes a press at ("
                          << blocked.value_or(Vector2{}).x << ", " << blocked.value_or(Vector2{}).y
                          << ")";

    TraceHint();
    ASSERT_EQ(completions, 1);
    EXPECT_GT(CardOf()->ErasedShare(), row.share);
    // Fatal on a mismatch, because the next line reads the first element of the list.
    ASSERT_EQ(delays.size(), 1u);
    EXPECT_NEAR(delays.front(), Evaluate(row.delay), 1e-4f);
    EXPECT_EQ(CurrentAnimation(), row.animation);
    EXPECT_FALSE(level->LevelHint->IsThereAnyLive()) << "completion ends every hint";

    // The erased share is still above the bound during this second pass, so a script that reported
    // on every stroke would raise the count here.
    TraceHint();
    EXPECT_EQ(completions, 1) << "rubbing on completes nothing more";
    EXPECT_EQ(delays.size(), 1u);
    if (row.later) {
        // The wait starts after the second trace, and the extra 0.1 s makes sure that the switch
        // is already past when the animation is read.
        RunFor(Evaluate(row.later->after) + 0.1f);
        EXPECT_EQ(CurrentAnimation(), row.later->animation);
    }
}

// Approaches the bound from both sides with exact cell counts. With 100 cells and a share of 0.75,
// 75 cells leave the level open and the 76th completes it.
TEST_P(ScratchLevelRow, CompletesOnlyOnceTheErasedShareIsAboveItsShare) {
    const auto& row = GetParam();
    ASSERT_TRUE(Play(row.remoteName));
    WatchTheOpening();
    const auto card = CardOf();

    EraseCells(card, CellsAtMost(row.share));
    EXPECT_LE(card->ErasedShare(), row.share);
    EXPECT_EQ(completions, 0);

    // Continues after the cells erased above, so this adds a single new cell and a single step of
    // the share.
    EraseCells(card, 1);
    EXPECT_GT(card->ErasedShare(), row.share);
    EXPECT_EQ(completions, 1);
}

// The class name becomes the instance name, so it has to be unique in the table and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Rows, ScratchLevelRow, ::testing::ValuesIn(kScratchLevels),
                         [](const auto& row) { return std::string(row.param.className); });

// A hint hand on screen when the share is passed goes with the completion, and the hint
// button is not offered again for the level.
TEST_F(ScratchLevelTest, CompletionTakesAShownHintAndTheHintButtonAway) {
    ASSERT_TRUE(Play("LV_36"));
    WatchTheOpening();
    const auto& hint = level->LevelHint->Hints.at(0);
    level->LevelHint->Show();
    // Confirms that the hand really is on screen first; otherwise the check after the completion
    // would pass without proving anything.
    ASSERT_TRUE(hint->SubMain->ActiveSelf());

    TraceHint();
    ASSERT_EQ(completions, 1);
    EXPECT_FALSE(hint->SubMain->ActiveSelf());
    // Waits beyond the completion delay, so that a button offered again late in the sequence would
    // be noticed too.
    RunFor(delays.front() + 0.5f);
    const auto& button = Ui().HintPanel->HintBtn;
    // Either a disabled button or one hidden by an inactive ancestor counts as not offered.
    EXPECT_FALSE(button->Enabled() && button->GetSceneObject()->ActiveInHierarchy());
}

// Level_125: the intro gives way to animation 1 looping, and the eraser ends on animation 2.
TEST_F(ScratchLevelTest, Level125EndsOnAnimation2OnceItsIntroHasPlayed) {
    ASSERT_TRUE(Play("LV_125"));
    EXPECT_EQ(CurrentAnimation(), 0);
    WatchTheOpening();
    EXPECT_EQ(CurrentAnimation(), 1);

    TraceHint();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 2);
    // Outlasts a full run of animation 1, so a switch still pending from the loop would have shown
    // itself by now.
    RunFor(Duration(1) + 0.5f);
    EXPECT_EQ(CurrentAnimation(), 2) << "nothing switches after the completion";
}

// The intro switch is scheduled unguarded before the eraser: a cover erased before the intro
// has played is followed by it.
TEST_F(ScratchLevelTest, Level125ErasedDuringItsIntroIsFollowedByTheIntroSwitch) {
    ASSERT_TRUE(Play("LV_125"));
    // The smallest count that passes Level_125's share of 0.9. No opening is played first, so the
    // intro switch is still pending when the level completes.
    EraseCells(CardOf(), CellsAtMost(0.9f) + 1);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 2);
    RunFor(Duration(0) + 0.1f);
    EXPECT_EQ(CurrentAnimation(), 1);
}

// Level_79's idle loop starts 2 s in on the game's restartable timer; the completion stops it.
TEST_F(ScratchLevelTest, Level79SolvedWithinTwoSecondsNeverShowsItsIdleLoop) {
    ASSERT_TRUE(Play("LV_79"));
    // One cell past Level_79's share of 0.8, erased without any waiting, so the completion comes
    // well before the 2 s mark.
    EraseCells(CardOf(), CellsAtMost(0.8f) + 1);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 2);
    // Passes the moment at which the idle loop would have started had its timer not been stopped.
    RunFor(2.5f);
    EXPECT_EQ(CurrentAnimation(), 2);
}

// The waits of 1.9 s and 0.2 s bracket the 2 s start of the idle loop: it is absent at 1.9 s and
// running at 2.1 s. Only then is the cover erased, so the completion has a running loop to
// replace.
TEST_F(ScratchLevelTest, Level79SolvedLaterInterruptsItsIdleLoopWithAnimation2) {
    ASSERT_TRUE(Play("LV_79"));
    RunFor(1.9f);
    EXPECT_NE(CurrentAnimation(), 1);
    RunFor(0.2f);
    EXPECT_EQ(CurrentAnimation(), 1);
    EraseCells(CardOf(), CellsAtMost(0.8f) + 1);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 2);
}

// Nothing is erased here, so the change from animation 0 to 1 comes from the opening alone. The
// level's table row covers what follows a completion.
TEST_F(ScratchLevelTest, Level219MovesOnFromItsOpeningOnceItHasPlayed) {
    ASSERT_TRUE(Play("LV_219"));
    EXPECT_EQ(CurrentAnimation(), 0);
    WatchTheOpening();
    EXPECT_EQ(CurrentAnimation(), 1);
}

TEST_F(ScratchLevelTest, Level348HidesItsSecondCoverOnCompletion) {
    ASSERT_TRUE(Play("LV_348"));
    // The object is fetched while it is still active and the reference kept, so the same object
    // can be examined after the completion hides it.
    const auto cover2 =
        level->GetSceneObject()->GetTransform()->Find("Art/cover2")->GetSceneObject();
    ASSERT_TRUE(cover2->ActiveSelf());
    TraceHint();
    ASSERT_EQ(completions, 1);
    EXPECT_FALSE(cover2->ActiveSelf());
}

// The sorting order is expected of both the cover and the scratch surface lying on it.
struct MaskedCase {
    const char* remoteName;
    int sortingOrder;
};

class MaskedLevel : public ScratchLevelTest, public ::testing::WithParamInterface<MaskedCase> {};

TEST_P(MaskedLevel, ShowsItsCoverOnlyInsideMasks) {
    ASSERT_TRUE(Play(GetParam().remoteName));
    // The card knows only its surface, so the cover is reached as the surface's parent. Searching
    // from there takes in both renderers, which the count of 2 confirms.
    const auto cover = CardOf()->Surface()->GetTransform()->Parent();
    const auto sprites = cover->GetSceneObject()->GetComponentsInChildren<engine::SpriteRenderer>();
    ASSERT_EQ(sprites.size(), 2u) << "the cover and the scratch surface on it";
    for (const auto& sprite : sprites) {
        EXPECT_EQ(sprite->MaskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask);
        EXPECT_EQ(sprite->SortingOrder(), GetParam().sortingOrder);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MaskedLevel,
                         ::testing::Values(MaskedCase{"LV_128", 1}, MaskedCase{"LV_130", 2}),
                         [](const auto& row) { return std::string(row.param.remoteName); });

// The two indices choose hints to trace, and between them they must cover both 0 and 1. The name
// is used for the test instance.
struct TwoCoverOrder {
    const char* name;
    std::size_t first;
    std::size_t second;
};

class Level181 : public ScratchLevelTest, public ::testing::WithParamInterface<TwoCoverOrder> {};

// Level_181 completes when its second cover is erased, whichever goes first, after the
// duration of animation 0; the first cover retires Eraser1's hint and offers the hint button.
TEST_P(Level181, CompletesOnItsSecondCoverWithTheDurationOfAnimation0) {
    const auto order = GetParam();
    ASSERT_TRUE(Play("LV_181"));
    ASSERT_EQ(level->Mechanics.size(), 2u);
    WatchTheOpening();

    TraceHint(order.first);
    EXPECT_EQ(completions, 0);
    // The logged number counts the covers erased so far and does not identify one: 0 is expected
    // after the first cover and 1 after the second, in both orders.
    EXPECT_EQ(Log().Count("erasedArea 0"), 1);
    // With Cover2First this means that hint 0 is retired while its cover still stands, and hint 1
    // stays live although its cover is gone. The second trace then follows the path of a hint that
    // is no longer live.
    EXPECT_FALSE(level->LevelHint->Hints.at(0)->IsLive()) << "Eraser1's hint, whichever cover";
    EXPECT_TRUE(level->LevelHint->Hints.at(1)->IsLive());
    const auto& button = Ui().HintPanel->HintBtn;
    EXPECT_TRUE(button->Enabled());
    EXPECT_TRUE(button->GetSceneObject()->ActiveInHierarchy());
    EXPECT_NE(CurrentAnimation(), 1);

    TraceHint(order.second);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(Log().Count("erasedArea 1"), 1);
    ASSERT_EQ(delays.size(), 1u);
    EXPECT_NEAR(delays.front(), Duration(0), 1e-4f);
    // Without this difference the delay check above could not tell the duration of animation 0
    // from that of animation 1.
    EXPECT_NE(Duration(0), Duration(1)) << "the asset tells the two delays apart";
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_FALSE(level->LevelHint->IsThereAnyLive());
}

INSTANTIATE_TEST_SUITE_P(Orders, Level181,
                         ::testing::Values(TwoCoverOrder{"Cover1First", 0, 1},
                                           TwoCoverOrder{"Cover2First", 1, 0}),
                         [](const auto& order) { return std::string(order.param.name); });

/// The erase variants judge shares stroke by stroke: these strokes run through exact counts of
/// cells of one or more covers without lifting the finger in between.
class EraseVariantTest : public ScratchLevelTest {
protected:
    /// Plays `remoteName` past its opening with a brush on every card too small to reach a
    /// neighbouring cell.
    bool PlayWithFineBrushes(const char* remoteName) {
        // A failed load is returned before any card is touched, so callers must assert on the
        // result.
        if (!Play(remoteName)) return false;
        WatchTheOpening();
        // Each card gets its own radius, because one stroke may cross several cards of different
        // sizes. Unlike EraseCells, the fine brush is then kept for the rest of the test.
        for (std::size_t i = 0; i < level->Mechanics.size(); ++i) {
            const auto card = CardOf(i);
            card->SetBrushRadius(0.25f * card->Surface()->GetSprite().size.x / kCells);
        }
        return true;
    }

    /// A route over the first `count` cells of `card`'s grid, row by row from the top, each row
    /// the other way from the one before; it enters from above the card and leaves upwards
    /// through cells already erased.
    std::vector<Vector2> CellRoute(const engine::Ref<engine::ScratchCard>& card, int count) const {
        const auto surface = card->Surface();
        const Vector2 centre = surface->GetTransform()->Position().XY();
        const Vector2 size = surface->GetSprite().size;
        const auto x = [&](int column) {
            return centre.x + ((column + 0.5f) / kCells - 0.5f) * size.x;
        };
        // Rows count downwards from the top edge here, the reverse of EraseCells, so that a route
        // can enter and leave over its first row.
        const auto y = [&](int row) { return centre.y + (0.5f - (row + 0.5f) / kCells) * size.y; };
        // One cell height above the top edge, so the press itself lands outside the card and
        // erases nothing.
        const float above = centre.y + size.y / 2 + size.y / kCells;
        std::vector<Vector2> route{{x(0), above}};
        int column = 0;
        for (int row = 0; count > 0; ++row) {
            const bool rightwards = row % 2 == 0;
            const int inRow = std::min(count, kCells);
            // The column where this row's run ends. On a grid 10 wide, 13 cells make row 0 run
            // from column 0 to 9 and row 1 run back from column 9 to 7.
            column = rightwards ? inRow - 1 : kCells - inRow;
            // A row starts in the column where the previous full row ended, so the step between
            // rows goes straight down and touches no extra cell.
            route.push_back({x(rightwards ? 0 : kCells - 1), y(row)});
            route.push_back({x(column), y(row)});
            count -= inRow;
        }
        // Goes straight up the last column. The rows above the final one are complete, so this
        // adds nothing to the count.
        route.push_back({x(column), above});
        return route;
    }

    /// Presses at the route's start and moves through it; the finger stays down.
    void StrokeThrough(const std::vector<Vector2>& route) {
        // The route must hold at least one point, as its first and last elements are read
        // unchecked.
        Press(route.front());
        for (std::size_t i = 1; i < route.size(); ++i) MoveTo(route[i]);
        // Kept so that Lift releases exactly where the stroke stopped and draws no further line
        // across the card.
        lastPoint_ = route.back();
    }
    void Lift() { Release(lastPoint_); }

    /// The fewest cells whose share is not below `share`.
    static int CellsAtLeast(float share) {
        const int cells = CellsAtMost(share);
        // Differs from CellsAtMost only when the share falls between two cell counts. With 64
        // cells, 0.5 is exactly 32 cells and stays 32, while 0.1 lies between 6 and 7 and gives 7.
        return static_cast<float>(cells) / kGrid < share ? cells + 1 : cells;
    }

    static constexpr int kCells = engine::ScratchCard::kGridCells;
    // A float, so that dividing a cell count by it gives a share and not a truncated integer.
    static constexpr float kGrid = static_cast<float>(kCells * kCells);

private:
    Vector2 lastPoint_{};
};

// The share applies to each part separately, and parts must equal the level's number of mechanics.
struct PartLevelCase {
    const char* remoteName;
    std::size_t parts;
    float share;
    /// The animation that follows the success animation, if any.
    std::optional<int> then;
};

// Transcribed from the two-part erase tables.
const PartLevelCase kPartLevels[] = {
    {"LV_438", 2, 0.8f, std::nullopt},
    {"LV_444", 3, 0.75f, 2},
    {"LV_490", 2, 0.8f, 2},
};

class PartLevel : public EraseVariantTest,
                  public ::testing::WithParamInterface<std::tuple<PartLevelCase, bool>> {};

TEST_P(PartLevel, CompletesOnceEveryPartIsErasedStrictlyPastItsShareInAnyOrder) {
    const auto& [row, reversed] = GetParam();
    ASSERT_TRUE(PlayWithFineBrushes(row.remoteName));
    ASSERT_EQ(level->Mechanics.size(), row.parts);
    std::vector<std::size_t> order(row.parts);
    // Gives 0, 1, 2 in order or 2, 1, 0 reversed for three parts, so each part count is tried from
    // both ends.
    for (std::size_t i = 0; i < row.parts; ++i) order[i] = reversed ? row.parts - 1 - i : i;

    const auto erase = [&](std::size_t part, int cells) {
        StrokeThrough(CellRoute(CardOf(part), cells));
        Lift();
    };
    // Takes all parts but the last, each one cell past its share, to show that finished parts do
    // not complete the level while one is still open.
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        erase(order[k], CellsAtMost(row.share) + 1);
        EXPECT_EQ(completions, 0) << "part " << order[k] << " alone";
        EXPECT_TRUE(level->LevelHint->Hints.at(order[k])->IsLive())
            << "a finished part keeps its hint until the level completes";
    }
    erase(order.back(), CellsAtMost(row.share));
    EXPECT_EQ(completions, 0) << "the last part at its share exactly";

    // The route starts again at the first cell and covers the same ones, so only its final cell is
    // new. That one cell takes the last part over its share.
    erase(order.back(), CellsAtMost(row.share) + 1);
    ExpectOneCompletionAfter(kD1);
    // A fatal assertion inside the helper returns only from the helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_FALSE(level->LevelHint->IsThereAnyLive());
    RunFor(Duration(1) + 0.1f);
    // Once animation 1 has had time to finish, a level without a following animation must still be
    // on 1.
    EXPECT_EQ(CurrentAnimation(), row.then.value_or(1));
}

INSTANTIATE_TEST_SUITE_P(Levels, PartLevel,
                         ::testing::Combine(::testing::ValuesIn(kPartLevels), ::testing::Bool()),
                         [](const auto& c) {
                             // Joins level and order into names such as LV_444LastPartFirst, which
                             // keeps the six combinations distinct.
                             return std::string(std::get<0>(c.param).remoteName) +
                                    (std::get<1>(c.param) ? "LastPartFirst" : "InOrder");
                         });

class OneStrokeLevel : public EraseVariantTest, public ::testing::WithParamInterface<const char*> {
protected:
    static constexpr float kShare = 0.85f;
    // Mechanic 0 is the cover that counts, mechanic 1 the one that must never complete the level.
    engine::Ref<engine::ScratchCard> RealCard() const { return CardOf(0); }
    engine::Ref<engine::ScratchCard> DecoyCard() const { return CardOf(1); }
};

TEST_P(OneStrokeLevel, TwoStrokesThatEachEraseHalfTheCoverNeverComplete) {
    ASSERT_TRUE(PlayWithFineBrushes(GetParam()));
    for (int stroke = 0; stroke < 2; ++stroke) {
        SCOPED_TRACE(stroke);
        // Both strokes cover the same cells, so the reset is proved by the share dropping to 0
        // after each lift, not by adding the two strokes up.
        StrokeThrough(CellRoute(RealCard(), CellsAtMost(0.5f)));
        EXPECT_NEAR(RealCard()->ErasedShare(), 0.5f, 1e-6f);
        Lift();
        EXPECT_EQ(RealCard()->ErasedShare(), 0.f) << "every release restores the cover";
    }
    StrokeThrough(CellRoute(RealCard(), CellsAtMost(kShare)));
    // The finger is still down, since a release would restore the cover; the pause gives a
    // completion time to be reported.
    RunFor(0.2f);
    EXPECT_EQ(completions, 0) << "at the share exactly";
}

TEST_P(OneStrokeLevel, OneStrokePastTheShareCompletesBeforeTheFingerLifts) {
    ASSERT_TRUE(PlayWithFineBrushes(GetParam()));
    StrokeThrough(CellRoute(RealCard(), CellsAtMost(kShare) + 1));
    ExpectOneCompletionAfter(kD1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_FALSE(level->LevelHint->IsThereAnyLive());

    Lift();
    // Wipes the restored cover completely, far past the share, so a level that still listened
    // would complete a second time.
    StrokeThrough(CellRoute(RealCard(), kCells * kCells));
    Lift();
    EXPECT_EQ(completions, 1) << "a restored cover does not report again";
}

TEST_P(OneStrokeLevel, RubbingTheDecoyAwayCompletesNothingAndIsUndoneOnRelease) {
    ASSERT_TRUE(PlayWithFineBrushes(GetParam()));
    // Erases the whole decoy, the strongest case: even a share of 1 must not count.
    StrokeThrough(CellRoute(DecoyCard(), kCells * kCells));
    EXPECT_EQ(DecoyCard()->ErasedShare(), 1.f);
    RunFor(0.2f);
    EXPECT_EQ(completions, 0);
    Lift();
    EXPECT_EQ(DecoyCard()->ErasedShare(), 0.f);
    EXPECT_EQ(completions, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, OneStrokeLevel, ::testing::Values("LV_521", "LV_531"));

struct SelectiveCase {
    const char* remoteName;
    // The cover to erase must end strictly above this share when the finger lifts.
    float eraseAbove;
    // The cover to spare must end strictly below this share in the same release.
    float spareBelow;
    testing_support::TableDelay delay;
    int successAnimation;
};

// Transcribed from the selective erase tables.
const SelectiveCase kSelectiveLevels[] = {
    {"LV_533", 0.7f, 0.5f, {{}, 1.f}, 1},
    {"LV_540", 0.7f, 0.5f, {{}, 1.f}, 1},
    {"LV_549", 0.95f, 0.2f, kD1, 1},
    {"LV_566", 0.9f, 0.1f, {{}, 1.f}, 2},
};

class SelectiveLevel : public EraseVariantTest,
                       public ::testing::WithParamInterface<SelectiveCase> {
protected:
    // The cover to spare comes first among the mechanics, unlike in OneStrokeLevel, where index 0
    // is the cover to erase.
    engine::Ref<engine::ScratchCard> SpareCard() const { return CardOf(0); }
    engine::Ref<engine::ScratchCard> EraseCard() const { return CardOf(1); }

    /// One stroke over `spare` cells of the cover to spare, then `erase` cells of the other.
    void StrokeBoth(int spare, int erase) {
        auto route = CellRoute(SpareCard(), spare);
        const auto second = CellRoute(EraseCard(), erase);
        // Even for no cells CellRoute returns points above the card. Dropping them makes the
        // stroke begin at the other cover and keeps the pointer away from this one.
        if (spare == 0) route.clear();
        route.insert(route.end(), second.begin(), second.end());
        StrokeThrough(route);
    }
};

TEST_P(SelectiveLevel, ReleasesOutsideItsStrictBoundsRestoreBothCovers) {
    const auto& row = GetParam();
    ASSERT_TRUE(PlayWithFineBrushes(row.remoteName));
    struct Attempt {
        const char* what;
        int spare;
        int erase;
    };
    // Each attempt breaks one bound only, so a wrong comparison on either side shows up by itself.
    // The second also depends on the first having been undone, since leftover cells would change
    // its shares.
    const Attempt attempts[] = {
        {"the cover to spare at its bound", CellsAtLeast(row.spareBelow),
         CellsAtMost(row.eraseAbove) + 1},
        {"the cover to erase at its bound", 0, CellsAtMost(row.eraseAbove)},
    };
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.what);
        StrokeBoth(attempt.spare, attempt.erase);
        Lift();
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(SpareCard()->ErasedShare(), 0.f);
        EXPECT_EQ(EraseCard()->ErasedShare(), 0.f);
    }
}

TEST_P(SelectiveLevel, CompletesOnReleaseInsideItsBoundsAndOnlyOnce) {
    const auto& row = GetParam();
    ASSERT_TRUE(PlayWithFineBrushes(row.remoteName));
    // The tightest pair that still succeeds. For LV_533 on a grid of 100 cells that is 49 cells of
    // the cover to spare, below 0.5, and 71 of the other, above 0.7.
    StrokeBoth(CellsAtLeast(row.spareBelow) - 1, CellsAtMost(row.eraseAbove) + 1);
    RunFor(0.2f);
    EXPECT_EQ(completions, 0) << "judged on release";
    Lift();
    ExpectOneCompletionAfter(row.delay);
    if (HasFatalFailure()) return;
    EXPECT_EQ(CurrentAnimation(), row.successAnimation);
    EXPECT_FALSE(level->LevelHint->IsThereAnyLive());

    // This stroke would meet both bounds again, with nothing spared wrongly and everything else
    // erased, so only the earlier completion can keep the count at 1.
    StrokeBoth(0, kCells * kCells);
    Lift();
    EXPECT_EQ(completions, 1) << "a completed level judges no more releases";
}

INSTANTIATE_TEST_SUITE_P(Levels, SelectiveLevel, ::testing::ValuesIn(kSelectiveLevels),
                         [](const auto& row) { return std::string(row.param.remoteName); });

// The tool is the name of an object directly under the level's "Art" object.
struct ToolCase {
    const char* remoteName;
    const char* tool;
};

class ToolLevel : public ScratchLevelTest, public ::testing::WithParamInterface<ToolCase> {
protected:
    engine::Ref<engine::SceneObject> Tool() const {
        return level->GetSceneObject()
            ->GetTransform()
            ->Find(std::string("Art/") + GetParam().tool)
            ->GetSceneObject();
    }
    engine::Ref<engine::SpriteRenderer> PointerSprite() const {
        return EraserOf()->MechanicExtras->itemSprite;
    }
};

// The tool shows from the moment the eraser's pointer enters the cover's trigger, in place of
// the pointer's sprite, once a stroke, and hides on release.
TEST_P(ToolLevel, ShowsTheToolOnlyWhileThePointerCutsInsideTheTrigger) {
    ASSERT_TRUE(Play(GetParam().remoteName));
    WatchTheOpening();
    ASSERT_FALSE(Tool()->ActiveSelf());
    const Vector2 cover = CardOf()->Surface()->GetTransform()->Position().XY();
    // Far enough below the cover's centre to lie outside its trigger; the first move goes up by
    // only 50 and must still be outside.
    const Vector2 below{cover.x, cover.y - 450.f};

    Press(below);
    MoveTo({below.x, below.y + 50.f});
    EXPECT_FALSE(Tool()->ActiveSelf()) << "the pointer is not over the cover yet";
    MoveTo(cover);
    EXPECT_TRUE(Tool()->ActiveSelf());
    EXPECT_FALSE(PointerSprite()->Enabled());
    // Leaves the trigger and comes back without lifting. The tool must stay shown, and the log
    // count of 1 proves that it was not started again.
    MoveTo(below);
    MoveTo(cover);
    EXPECT_TRUE(Tool()->ActiveSelf());
    EXPECT_EQ(Log().Count("Tool animation on"), 1) << "entering again in the same stroke";

    Release(cover);
    EXPECT_FALSE(Tool()->ActiveSelf());
    Press(below);
    // Checked after a new press and not straight after the release, because the sprite is only
    // expected back with the next touch.
    EXPECT_TRUE(PointerSprite()->Enabled()) << "the pointer's sprite is back at the next touch";
    MoveTo(cover);
    EXPECT_TRUE(Tool()->ActiveSelf());
    EXPECT_EQ(Log().Count("Tool animation on"), 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, ToolLevel,
                         ::testing::Values(ToolCase{"LV_452", "scissorsAnimation"},
                                           ToolCase{"LV_83", "machineAnimation"}),
                         [](const auto& row) { return std::string(row.param.remoteName); });

} // namespace
