// Single-tap level Level_5: the tap answers once the opening has played, while animation 1
// loops; the tap shows animation 2.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

class Level_5 final : public SingleTapLevel<Level_5> {
public:
    static constexpr TapRow kRow{
        .delay = kit::D(2), .action = kit::Act::Callback, .wait = TapWait::Locked};

protected:
    void DoOnCompleteAdditional() override {
        Sw(2);
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_5, (Level_5::Needs()));

} // namespace game
