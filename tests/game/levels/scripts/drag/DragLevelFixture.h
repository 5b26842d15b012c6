#pragma once

// The shipped drag levels under test: a row of the level tables (delay and final animation)
// and the fixture that plays a drag level by its class name.
#include "game/core/ui/UIManager.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace drag_levels_test {

using engine::Vector2;
using testing_support::TableDelay;

struct DragRowCase {
    const char* className;
    TableDelay delay;
    /// The animation current when the next-level panel appears.
    int finalAnimation;
    /// The item can be grabbed, or the level is meant to be played, once the intro has played.
    bool afterIntro = false;
};

inline const TableDelay kD1{{1}};
inline const TableDelay kD1Minus2{{1}, -2.f};
inline TableDelay Sec(float seconds) {
    return {{}, seconds};
}

/// "Level_12" is played as "LV_12", "JB_2" as "JB_2".
inline std::string RemoteName(const std::string& className) {
    const std::string main = "Level_";
    return className.starts_with(main) ? "LV_" + className.substr(main.size()) : className;
}

/// A shipped drag level and its items, targets and signs.
class DragLevelTest : public testing_support::ShippedLevelTest {
protected:
    bool Play(const std::string& className) {
        return ShippedLevelTest::Play(RemoteName(className));
    }
    /// The level's object at `path` below its root ("Mechanics/Decoy_1", "Art/Cover").
    engine::Ref<engine::SceneObject> Object(const std::string& path) const {
        const auto transform = level->GetTransform()->Find(path);
        return transform ? transform->GetSceneObject() : engine::Ref<engine::SceneObject>();
    }
    engine::Ref<engine::SceneObject> Decoy(int number = 1) const {
        return Object("Mechanics/Decoy_" + std::to_string(number));
    }
    bool PanelShown() { return Root().UiManager->NextLevelPanel->IsShown(); }
    /// Steps until the next-level panel shows; false when it does not within `limit` seconds.
    bool RunUntilPanel(float limit) {
        for (float passed = 0.f; passed < limit; passed += kPointerStepSeconds) {
            if (PanelShown()) return true;
            RunFor(kPointerStepSeconds);
        }
        return PanelShown();
    }
    /// The finger that holds an item at `at` puts the item's touching part there.
    static Vector2 Beside(Vector2 at) { return {at.x + 450.f, at.y}; }
};

class DragLevel : public DragLevelTest, public ::testing::WithParamInterface<DragRowCase> {};

} // namespace drag_levels_test
