// Counter level Level_582: count the pictures, some hidden under movable items, from 1 up to 9
// and submit; the level completes a second later. Reaching 9 retires the plus button's hint.
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/CounterLevel.h"

namespace game {

class Level_582 final : public CounterLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CounterLevel::DescribeFields(fields);
        fields.Add("drags", &Level_582::drags);
    }

    /// The movable items from this index on are hinted.
    static constexpr std::size_t kFirstHintedDrag = 6;

    Level_582() : CounterLevel(1, 9) {}

    Drags drags;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        SetUpFreeDrags(&Level_582::drags, gameManager);
        for (std::size_t i = kFirstHintedDrag; i < drags.size(); ++i) Mechanics.push_back(drags[i]);
        WireCounter(gameManager);
        Mechanics.push_back(plusTap);
    }
    void OnNumber(int) override {
        if (numberOnText == targetNumber) LevelHint->Kill(plusTap);
    }
    void Succeed() override { Done(kit::Sec(1)); }
};

QUIMBLY_REGISTER_LEVEL(Level_582, {.mechanicCount = 3, .animationIndices = {0}});

} // namespace game
