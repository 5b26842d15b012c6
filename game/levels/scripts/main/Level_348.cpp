// Scratch level Level_348: the eraser works on `Cover1`; completion hides `cover2`.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_348 final : public ScratchLevel<Level_348> {
public:
    static constexpr ScratchRow kRow{.share = 0.85f,
                                     .delay = kit::Sec(2),
                                     .action = kit::Act::Callback,
                                     .furtherCovers = {"cover2"}};
    static constexpr std::string_view kCoverField = "Cover1";
};

QUIMBLY_REGISTER_LEVEL(Level_348, (Level_348::Needs()));

} // namespace game
