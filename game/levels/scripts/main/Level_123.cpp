// Counted-drag level Level_123: the second item brings the cover in; it fades out at the success.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_123 final : public CountedDragLevel<Level_123> {
public:
    static constexpr CountedRow kRow{.slots = 2, .counter = 2, .covers = kit::Covers::One,
      .steps = {kit::Steps{kit::Guard, kit::Hide, kit::Kill, kit::HintBtn, kit::Sw(1), kit::Inc, kit::Check},
                kit::Steps{kit::Guard, kit::Hide, kit::FadeInCover(0.25f), kit::Kill, kit::HintBtn, kit::Inc, kit::Check}},
      .final = {kit::Sw(2), kit::Done(kit::D(1)), kit::FadeOutCovers(0.25f)}};
};

QUIMBLY_REGISTER_LEVEL(Level_123, (Level_123::Needs()));

} // namespace game
