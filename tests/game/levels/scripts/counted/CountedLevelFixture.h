#pragma once

// A shipped counted-drag or named-target level, played by carrying its items along their hints.
#include "engine/object/Transform.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/panels/EtcPanel.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "game/levels/hints/HintBase.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace counted_levels_test {

/// Dk of the level tables: the length of animation k.
inline testing_support::TableDelay D(int index) {
    return {{index}};
}
inline testing_support::TableDelay Sec(float seconds) {
    return {{}, seconds};
}

/// A row of the level tables: the level solved by placing its items in `order`.
struct CountedCase {
    const char* className;
    testing_support::TableDelay delay;
    /// The animation current when the next-level panel appears.
    int finalAnimation;
    /// The items, by index in `Mechanics`, in the order they are placed.
    std::vector<int> order;
    /// Placed items stay on screen (disabled) instead of vanishing.
    bool kept = false;
};

/// The test name of a row: its class and its order.
inline std::string CaseName(const ::testing::TestParamInfo<CountedCase>& row) {
    std::string name = row.param.className;
    for (const int item : row.param.order) name += "_" + std::to_string(item);
    return name;
}

/// A shipped counted level and its items.
class CountedLevelTest : public testing_support::ShippedLevelTest {
protected:
    bool Play(const std::string& className) {
        const std::string main = "Level_";
        return ShippedLevelTest::Play(
            className.starts_with(main) ? "LV_" + className.substr(main.size()) : className);
    }
    engine::Ref<engine::SceneObject> Item(std::size_t index) const {
        return Mechanic(index)->GetSceneObject();
    }
    /// Item `index` picked where it stands, carried through the points of hint `index` and
    /// released at its end.
    void Carry(std::size_t index) {
        Hold(index);
        Release(HintEnd(index));
    }
    /// Item `index` picked and carried through the points of hint `index`, still held.
    void Hold(std::size_t index) {
        Press(PositionOf(Mechanic(index)));
        for (const auto& point : level->LevelHint->Hints.at(index)->Locations) {
            MoveTo(point->Position().XY());
        }
    }
    /// Item `index` carried to the end of hint `onto` and released there.
    void CarryOnto(std::size_t index, std::size_t onto) {
        Drag(PositionOf(Mechanic(index)), HintEnd(onto));
        Release(HintEnd(onto));
    }
    bool PanelShown() { return Root().UiManager->NextLevelPanel->IsShown(); }
    /// The level's object at `path` below its root ("Mechanics/Drag_1").
    engine::Ref<engine::SceneObject> Object(const std::string& path) const {
        const auto transform = level->GetTransform()->Find(path);
        return transform ? transform->GetSceneObject() : engine::Ref<engine::SceneObject>();
    }
    bool CrossShown() {
        const auto& cross = Root().UiManager->EtcPanel->Cross;
        return cross && cross->ActiveSelf();
    }
    bool RunUntilPanel(float limit) {
        for (float passed = 0.f; passed < limit; passed += kPointerStepSeconds) {
            if (PanelShown()) return true;
            RunFor(kPointerStepSeconds);
        }
        return PanelShown();
    }
};

/// A row solved in its order (the table test, instantiated by each table).
class CountedLevel : public CountedLevelTest, public ::testing::WithParamInterface<CountedCase> {};

} // namespace counted_levels_test
