// Drag-and-decoy level Level_172.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Names its item and decoy Drag0 and Drag1, without the underscore used elsewhere, and runs its
// opening steps before the hints; no step switches the animation.
class Level_172 final : public DragLevel<Level_172> {
public:
    static constexpr DragRow kRow{
        .item = "Drag0",
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag1", 0}},
        .opening = {kit::A(0), kit::A(1)},
        .openingAt = kit::OpeningAt::BeforeHints,
        .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::A(2), kit::A(3), kit::A(4)}};
};

QUIMBLY_REGISTER_LEVEL(Level_172, (Level_172::Needs()));

} // namespace game
