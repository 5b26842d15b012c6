// Single-tap level Level_577: the tap shows once the opening has played, while animation 1
// loops; the tap shows animation 2, silently.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

class Level_577 final : public SingleTapLevel<Level_577> {
public:
    static constexpr TapRow kRow{
        .delay = kit::D(2), .action = kit::Act::Callback, .wait = TapWait::Hidden};
    static constexpr std::string_view kTapField = "tap";

protected:
    void DoOnCompleteAdditional() override { Sw(2); }
};

QUIMBLY_REGISTER_LEVEL(Level_577, (Level_577::Needs()));

} // namespace game
