// Single-drag level Level_461.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Feeds the drag base an opening step, A(0), placed before the hints, and drag steps that end by
// switching to animation 1.
class Level_461 final : public DragLevel<Level_461> {
public:
    static constexpr DragRow kRow{.opening = {kit::A(0)},
                                  .openingAt = kit::OpeningAt::BeforeHints,
                                  .steps = {kit::Guard, kit::A(1), kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_461, (Level_461::Needs()));

} // namespace game
