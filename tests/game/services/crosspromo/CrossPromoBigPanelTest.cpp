/*
 * Checks how the big promotion panel picks a slot from a roll and which links its button may open.
 * The two static rules are tested alone, then the button is pressed in a running scene.
 */
#include "game/services/crosspromo/CrossPromoBigPanel.h"

#include "engine/application/Application.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

namespace {

using game::CrossPromoBigPanel;

TEST(CrossPromoBigPanelSlots, TheRollPicksTheSlotByRatio) {
    // The ratios are running bounds, so five of them make four slots: slot 0 takes rolls 0 to 69,
    // slot 1 takes 70 to 79, and slot 3 ends at 99.
    const std::vector<int> ratios{0, 70, 80, 90, 100};
    struct Row {
        int roll;
        int slot;
    };
    for (const auto& row :
         {Row{0, 0}, Row{69, 0}, Row{70, 1}, Row{79, 1}, Row{80, 2}, Row{90, 3}, Row{99, 3}}) {
        SCOPED_TRACE(row.roll);
        EXPECT_EQ(CrossPromoBigPanel::SlotForRoll(row.roll, ratios), row.slot);
    }
}

TEST(CrossPromoBigPanelSlots, OnlyWebAndStoreLinksOpen) {
    for (const char* url : {"https://play.example/app", "http://x.example", "market://details?id=q",
                            "itms-apps://apps.example/app/1"})
        EXPECT_TRUE(CrossPromoBigPanel::IsOpenableLink(url)) << url;
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "intent://x", "HTTPS"})
        EXPECT_FALSE(CrossPromoBigPanel::IsOpenableLink(url)) << url;
}

class BigPanel : public testing_support::GameSceneTest {};

TEST_F(BigPanel, TheButtonOpensAWebLinkAndRefusesAnyOther) {
    StartGameScene();
    auto& panel = *Ui().CrossPromoBigPanel;
    panel.link = "file:///data/secret";
    panel.ClickButton();
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    EXPECT_EQ(Log().Count("CrossPromoBigPanel: not opening"), 1);
    // The refused link left the list empty, so it must now hold this one alone.
    panel.link = "https://store.example/quimbly2";
    panel.ClickButton();
    EXPECT_THAT(engine::Application::OpenedUrls(), testing::ElementsAre(panel.link));
}

} // namespace
