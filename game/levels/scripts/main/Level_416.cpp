// Counted-drag level Level_416: three items in turn handing the target over; the success lasts the
// last animation.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_416 final : public CountedDragLevel<Level_416> {
public:
    static constexpr CountedRow kRow = kit::TargetHandOverRow({kit::AllCues, kit::DoneAfterLast});
};

QUIMBLY_REGISTER_LEVEL(Level_416, (Level_416::Needs()));

} // namespace game
