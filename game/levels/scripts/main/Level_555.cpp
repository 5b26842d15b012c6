// Draw-through level Level_555.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures a draw-through level with a count of 2 that splits its four cues between the opening
// and the row's later sound.
class Level_555 final : public DrawThroughLevel<Level_555> {
public:
    // Cues 0 and 1 belong to the opening, before the hints.
    static constexpr DrawRow kRow{.count = 2,
                                  .action = kit::Act::Callback,
                                  .delay = kit::D(1),
                                  .opening = kit::Sound::Cues({0, 1}),
                                  .openingAt = kit::OpeningAt::BeforeHints,
                                  .sound = kit::Sound::Cues({2, 3})};
};

QUIMBLY_REGISTER_LEVEL(Level_555, (Level_555::Needs()));

} // namespace game
