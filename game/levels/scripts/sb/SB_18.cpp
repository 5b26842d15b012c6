// Silhouette-fill level SB_18: as SB_15, and a placed piece draws above the picture.
#include "game/levels/scripts/common/SilhouetteLevel.h"

namespace game {

class SB_18 final : public SilhouetteLevel<SB_18> {
public:
    static constexpr SilhouetteRow kRow{.form = SilhouetteRow::Form::SnapIn, .placedInFront = true};
    static constexpr int kPieces = 4;
};

QUIMBLY_REGISTER_LEVEL(SB_18, (SB_18::Needs(SB_18::kPieces)));

} // namespace game
