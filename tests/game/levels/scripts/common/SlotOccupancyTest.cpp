// The swap boards' map from slot to item: entries keep the order they were first added in.
#include "game/levels/scripts/common/SlotOccupancy.h"

#include "engine/object/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks the map from slots to items in both directions, using bare scene objects as slots and
// drag components on objects of their own as items. Each test fills a fresh board, so no entry
// carries over.
class SlotOccupancyTest : public testing_support::EngineTest {
protected:
    engine::Ref<engine::SceneObject> Slot(const char* name) {
        return engine::SceneObject::Create(name);
    }
    engine::Ref<game::Drag> Item(const char* name) {
        return engine::SceneObject::Create(name)->AddComponent<game::Drag>();
    }
};

TEST_F(SlotOccupancyTest, AnItemsSlotIsTheFirstEntryNamingItAndSettingKeepsTheEntrysPlace) {
    game::SlotOccupancy board;
    const auto a = Slot("A");
    const auto b = Slot("B");
    const auto red = Item("Red");
    const auto blue = Item("Blue");
    board.Set(a, red);
    board.Set(b, blue);
    // Red now sits in both entries, so the reverse lookup has two candidates and the earlier entry
    // has to win.
    board.Set(b, red);
    EXPECT_EQ(board.FirstSlotOf(red), a) << "A was added first";
    // Overwriting the first entry leaves red in the second alone, and the same lookup must move on
    // to it.
    board.Set(a, blue);
    EXPECT_EQ(board.FirstSlotOf(red), b);
    EXPECT_EQ(board.FirstSlotOf(blue), a);
    ASSERT_EQ(board.Entries().size(), 2u);
    EXPECT_EQ(board.Entries().front().first, a) << "setting an entry keeps its place";
    EXPECT_EQ(board.Find(a), blue);
}

TEST_F(SlotOccupancyTest, UnknownSlotsAndItemsFindNothingAndErasingLeavesTheRest) {
    game::SlotOccupancy board;
    const auto a = Slot("A");
    const auto b = Slot("B");
    const auto red = Item("Red");
    EXPECT_FALSE(board.Find(a));
    EXPECT_FALSE(board.FirstSlotOf(red));
    board.Set(a, red);
    board.Set(b, red);
    board.Erase(a);
    // This slot was never added, so erasing it must not disturb the entry that is left.
    board.Erase(Slot("C"));
    EXPECT_FALSE(board.Find(a));
    EXPECT_EQ(board.FirstSlotOf(red), b);
}

} // namespace
