#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/services/tracking/UIClickEventsTracker.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HudLayout : public testing_support::LevelTest {};

// The interface stays out of the play area: a tap in the middle of the screen during a level
// reaches the level, not a button over it.
TEST_F(HudLayout, ATapInTheMiddleOfTheScreenDuringALevelPressesNoButton) {
    StartWithOrder({"LV_1"});
    ASSERT_TRUE(RunUntilLevelPlays());
    const auto level = Levels().CurrentLevel;
    int clicks = 0;
    Root().uiClickEventsTracker->onUIElementClicked.Subscribe(
        [&](const std::string&) { ++clicks; });

    engine::Input::InjectPointerDown(engine::kPrimaryFinger, engine::Screen::Center());
    Frame();
    engine::Input::InjectPointerUp(engine::kPrimaryFinger, engine::Screen::Center());
    RunFor(2.f);

    EXPECT_EQ(Root().StreamingManager->GetGameState(), game::GameState::GameIn);
    EXPECT_EQ(Levels().CurrentLevel.Get(), level.Get());
    EXPECT_EQ(clicks, 0);
}

} // namespace
