// Draw-through level JB_5.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configured by its row alone: a count of 2, the All action and a delay of D(1).
class JB_5 final : public DrawThroughLevel<JB_5> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::All, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(JB_5, (JB_5::Needs()));

} // namespace game
