// The autoplayer's answer to the no-internet notice of an offline device.

#include "game/autoplay/ConnectivityNoticeAutoplay.h"

#include "engine/application/Application.h"
#include "engine/web/SimulatedNetwork.h"
#include "game/core/EventManager.h"
#include "game/core/popups/InternetConnectionPopup.h"
#include "game/core/popups/PopupManager.h"
#include "game/core/ui/CustomButton.h"
#include "tests/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::PopupType;

class ConnectivityNoticeAutoplayTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The network goes offline before the scene starts, so the game comes up on a device
        // without a connection.
        engine::SimulatedNetwork::Install({.online = false});
        StartGameScene();
        RunFor(1.f);
        Hub().ShowPopup(PopupType::InternetConnection);
        // A fatal failure in SetUp keeps the test body from running, so the tests may rely on an
        // open notice.
        ASSERT_TRUE(NoticeOpen());
    }
    bool NoticeOpen() { return Root().popupManager->IsOpen(PopupType::InternetConnection); }
    // Asks for what the game itself sees. The first test also asks the simulated network, so both
    // views must agree.
    static bool Offline() {
        return engine::Application::InternetReachability() ==
               engine::NetworkReachability::NotReachable;
    }

    // Declared before the player, whose callback appends to it, so it is built first and destroyed
    // last.
    std::vector<std::string> lines_;
    game::ConnectivityNoticeAutoplay player_{
        [this](const std::string& line) { lines_.push_back(line); }};
};

TEST_F(ConnectivityNoticeAutoplayTest, GoesOnlinePressesOkAndGoesOfflineAgain) {
    // A single step goes online, presses and goes offline again, so no frame of the game has to
    // run in between.
    player_.Step();
    EXPECT_FALSE(NoticeOpen());
    EXPECT_TRUE(Offline());
    EXPECT_FALSE(engine::SimulatedNetwork::Installed()->Online());
    EXPECT_EQ(lines_, std::vector<std::string>{
                          "no-internet notice: went online, pressed OK, offline again"});
    player_.Step();
    EXPECT_EQ(lines_.size(), 1u) << "nothing left to answer";
}

TEST_F(ConnectivityNoticeAutoplayTest, PressesThroughTheButtonAndSaysSoOnceWhenTheNoticeStays) {
    // A disabled button takes no press: the notice stays, and is not pressed every frame.
    Root()
        .popupManager->Get(PopupType::InternetConnection)
        .As<game::InternetConnectionPopup>()
        ->okBtn->Disable();
    // The second step finds the same notice still open and must neither press nor narrate again.
    // That is why one line is expected after two steps.
    player_.Step();
    player_.Step();
    EXPECT_TRUE(NoticeOpen());
    // The device is put back offline even when the press did not close the notice.
    EXPECT_TRUE(Offline());
    EXPECT_EQ(lines_, std::vector<std::string>{"no-internet notice: went online, pressed OK, but "
                                               "it stayed open, offline again"});
}

} // namespace
