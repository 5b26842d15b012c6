// Single-drag level Level_388.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Keeps DragLevel's default item and slots; after the guard come cue 0, hiding and animation 1.
class Level_388 final : public DragLevel<Level_388> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::A(0), kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_388, (Level_388::Needs()));

} // namespace game
