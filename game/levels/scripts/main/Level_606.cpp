// Counter level Level_606: count up from 12 to 21 and submit; animation 1 plays and the level
// completes with its length.
#include "game/levels/scripts/common/CounterLevel.h"

namespace game {

class Level_606 final : public CounterLevel {
public:
    Level_606() : CounterLevel(12, 21) {}

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        WireCounter(gameManager);
        Mechanics.push_back(plusTap);
    }
    void Succeed() override {
        Sw(1);
        Done(kit::D(1));
    }
};

QUIMBLY_REGISTER_LEVEL(Level_606, {.mechanicCount = 1, .animationIndices = {0, 1}});

} // namespace game
