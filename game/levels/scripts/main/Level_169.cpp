// Drag-away level Level_169.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Turns the item off, starts animation 1 and a 0.25 s fade-out, then completes on a fixed 2 s.
class Level_169 final : public DragLevel<Level_169> {
public:
    static constexpr DragRow kRow{
        .mode = ItemMode::DragAway,
        .steps = {kit::Off, kit::Sw(1), kit::FadeOut(0.25f), kit::Done(kit::Sec(2))}};
};

QUIMBLY_REGISTER_LEVEL(Level_169, (Level_169::Needs()));

} // namespace game
