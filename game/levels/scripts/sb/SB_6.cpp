// Silhouette-fill level SB_6: the picture stands still while the pieces are dragged onto their
// places; each placed piece fades in its dark sprite, and the fourth completes after 1 s and
// sets the picture playing.
#include "game/levels/scripts/common/SilhouetteLevel.h"

namespace game {

class SB_6 final : public SilhouetteLevel<SB_6> {
public:
    static constexpr SilhouetteRow kRow{.form = SilhouetteRow::Form::FadeIn,
                                        .pausedUntilFinish = true};
    static constexpr int kPieces = 5;
};

QUIMBLY_REGISTER_LEVEL(SB_6, (SB_6::Needs(SB_6::kPieces)));

} // namespace game
