// Drag-and-decoy level Level_281.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Starts with one opening entry; the guarded drop on slot 0 stops the audio before hiding the
// item, while the decoy sits at index 1.
class Level_281 final : public DragLevel<Level_281> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 0,
                                  .decoys = {kit::Decoy{"Drag_1", 1}},
                                  .opening = {kit::A(0)},
                                  .steps = {kit::Guard, kit::StopAudio, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_281, (Level_281::Needs()));

} // namespace game
