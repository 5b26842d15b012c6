#pragma once

#include "engine/ui/Text.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

#include <cstddef>
#include <vector>

namespace game {

class Drag;

/// The counter levels: a minus and a plus button set a number, never below 0 and without an
/// upper bound, and a submit button checks it. The target number solves the level (`Succeed`);
/// any other shows the wrong-answer cross for 1 s. The number's text is written only once a
/// press has moved it, so the asset shows the starting value. No button is ever disabled.
class CounterLevel : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("minusTap", &CounterLevel::minusTap)
            .Add("plusTap", &CounterLevel::plusTap)
            .Add("submitTap", &CounterLevel::submitTap)
            .Add("numberText", &CounterLevel::numberText);
    }

    engine::Ref<game::Tap> minusTap;
    engine::Ref<game::Tap> plusTap;
    engine::Ref<game::Tap> submitTap;
    engine::Ref<engine::Text> numberText;
    int numberOnText;
    int targetNumber;

protected:
    CounterLevel(int startNumber, int target) : numberOnText(startNumber), targetNumber(target) {}

    /// The three buttons wired: minus and plus to `AddNumber`, submit to the check.
    void WireCounter(const engine::Ref<game::GameManager>& gameManager);
    using Drags = std::vector<engine::Ref<game::Drag>>;
    /// Every item of the level's list `drags` as a movable item that stays where it is
    /// released, held without lift; a release runs `OnPointerUp_Drag` with it.
    template <class Level>
    void SetUpFreeDrags(Drags Level::*drags, const engine::Ref<game::GameManager>& gameManager) {
        auto& level = static_cast<Level&>(*this);
        for (std::size_t i = 0; i < (level.*drags).size(); ++i) {
            SetUpFree((level.*drags)[i], gameManager,
                      WeakAction(level, [drags, i](Level& self) {
                          static_cast<CounterLevel&>(self).OnPointerUp_Drag((self.*drags)[i]);
                      }));
        }
    }
    /// A movable item released: its hint killed and the hint button offered.
    virtual void OnPointerUp_Drag(const engine::Ref<game::Drag>& drag);
    /// After a press has moved the number, with `sum` the value before the floor at 0.
    virtual void OnNumber(int sum) { static_cast<void>(sum); }
    /// The submit at the target number.
    virtual void Succeed() = 0;
    /// Writes `number`'s decimal digits into the number's text.
    void SetText(int number);

private:
    void SetUpFree(const engine::Ref<game::Drag>& drag,
                   const engine::Ref<game::GameManager>& gameManager, Action onRelease);
    void AddNumber(int step);
    void CheckIsDoneAndComplete();
};

} // namespace game
