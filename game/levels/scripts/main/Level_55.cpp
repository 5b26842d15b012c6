// Decoy-only level Level_55: two items that count as they are pulled off what they touch; each
// stops where it left it, and the second completes the level.
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_55 final : public CountedDragLevel<Level_55> {
public:
    static constexpr CountedRow kRow{
        .mode = kit::CountedMode::DragAway,
        .itemSlots = kit::kNoSlots,
        .counter = 2,
        .setup = {kit::A(0)},
        .each = {kit::Off, kit::Inc, kit::Check, kit::Kill, kit::HintBtn},
        .final = {kit::Sw(1), kit::Done(kit::D(1)), kit::StopAudio, kit::A(1), kit::Own}};

protected:
    /// Both items' sprites fade out.
    void OwnStep() override {
        for (int i = 0; i < kRow.items; ++i) {
            const auto item = ItemAt(i);
            if (item && item->MechanicExtras) {
                FadeOut(item->MechanicExtras->itemSprite, Duration_025);
            }
        }
    }
};

QUIMBLY_REGISTER_LEVEL(Level_55, (Level_55::Needs()));

} // namespace game
