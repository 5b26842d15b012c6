// Single-drag level Level_313: the item is held back while the opening animation 0 plays,
// with every cue; the success plays none.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_313 final : public DragLevel<Level_313> {
public:
    static constexpr DragRow kRow{.item = "Drag",
                                  .opening = {kit::Hide, kit::AllCues, kit::Sw(0), kit::Own},
                                  .openingAt = kit::OpeningAt::BeforeHints,
                                  .steps = {kit::Guard, kit::Hide}};

protected:
    void OwnStep() override { After(kit::D(0), &Level_313::ShowItem); }

private:
    void ShowItem() { Show(Item); }
};

QUIMBLY_REGISTER_LEVEL(Level_313, (Level_313::Needs()));

} // namespace game
