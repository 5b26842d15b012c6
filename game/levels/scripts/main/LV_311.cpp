// Silhouette-fill level LV_311: each of four pieces snaps onto its place, drawn in front, and
// shows its puzzle picture; 1 s after the fourth, pieces and pictures give way to animation 1
// and the level completes after 2 s.
#include "game/levels/scripts/common/SilhouetteLevel.h"

namespace game {

class LV_311 final : public SilhouetteLevel<LV_311> {
public:
    static constexpr SilhouetteRow kRow{.form = SilhouetteRow::Form::SnapIn,
                                        .placedInFront = true,
                                        .counter = 4,
                                        .placedOrder = 3,
                                        .showsPuzzleSprites = true,
                                        .fadesSilhouette = false,
                                        .finishAnimation = 1};
    static constexpr int kPieces = 4;
};

QUIMBLY_REGISTER_LEVEL(LV_311, (LV_311::Needs(LV_311::kPieces)));

} // namespace game
