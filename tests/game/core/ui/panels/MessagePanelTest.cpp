#include "game/core/ui/panels/MessagePanel.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/core/ui/CustomButton.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

class MessageBox : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        StartGameScene();
        Hub().OnPanelShown.Subscribe([this] { events.emplace_back("shown"); });
        Hub().OnPanelHidden.Subscribe([this] { events.emplace_back("hidden"); });
    }
    game::MessagePanel& Box() { return *Ui().MessagePanel; }
    void PressOk() {
        engine::PointerEventData data;
        Box().OkBtn->OnPointerClick(data);
    }

    std::vector<std::string> events;
};

TEST_F(MessageBox, StartsHiddenWithItsOkButtonWiredAndLabelled) {
    EXPECT_FALSE(Box().IsShown());
    EXPECT_TRUE(Box().OkBtn->isEnabled());
    Ui().ShowMessage("NO_ADS_NOW", nullptr);
    Frame();
    EXPECT_EQ(Box().OkBtn->Text()->GetText(), "OK") << "the label is written once it starts";
}

TEST_F(MessageBox, ShowsTheTranslatedMessageAndOkRunsTheActionBeforeItHides) {
    Ui().ShowMessage("NO_ADS_NOW", [this] {
        events.push_back(Box().IsShown() ? "ok while shown" : "ok after hide");
    });
    EXPECT_TRUE(Box().IsShown());
    EXPECT_EQ(Box().MessageText->GetText(), "No ads available right now. Please try again later.");
    PressOk();
    EXPECT_FALSE(Box().IsShown());
    EXPECT_THAT(events, ElementsAre("shown", "ok while shown", "hidden"));
}

TEST_F(MessageBox, WithoutAnActionOkOnlyHides) {
    Ui().ShowMessage("THANK_YOU", nullptr);
    PressOk();
    EXPECT_FALSE(Box().IsShown());
    EXPECT_THAT(events, ElementsAre("shown", "hidden"));
}

TEST_F(MessageBox, TheActionStaysUntilTheNextMessageReplacesIt) {
    int first = 0;
    int second = 0;
    Ui().ShowMessage("NO_ADS_NOW", [&] { ++first; });
    PressOk();
    PressOk();
    Ui().ShowMessage("NO_ADS_NOW", [&] { ++second; });
    PressOk();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(MessageBox, HideMessageHidesWithoutRunningTheAction) {
    int ran = 0;
    Ui().ShowMessage("NO_ADS_NOW", [&] { ++ran; });
    Ui().HideMessage();
    EXPECT_FALSE(Box().IsShown());
    EXPECT_EQ(ran, 0);
}

} // namespace
