// Silhouette-fill level LV_227: each of six pieces snaps onto its place and shows its puzzle
// picture; on the sixth the silhouette fades, then pieces and pictures go at once while the
// picture plays, and the level completes after 2 s.
#include "game/levels/scripts/common/SilhouetteLevel.h"

namespace game {

class LV_227 final : public SilhouetteLevel<LV_227> {
public:
    static constexpr SilhouetteRow kRow{.form = SilhouetteRow::Form::SnapIn,
                                        .counter = 6,
                                        .resetsScale = false,
                                        .showsPuzzleSprites = true};
    static constexpr int kPieces = 6;
};

QUIMBLY_REGISTER_LEVEL(LV_227, (LV_227::Needs(LV_227::kPieces)));

} // namespace game
