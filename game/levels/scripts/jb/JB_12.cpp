// Single-drag level JB_12.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class JB_12 final : public DragLevel<JB_12> {
public:
    // `kit::Guard` stands first so that hiding, animation 1 and the cues depend on its check.
    static constexpr DragRow kRow{
        .slots = 1, .slot = 0, .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(JB_12, (JB_12::Needs()));

} // namespace game
