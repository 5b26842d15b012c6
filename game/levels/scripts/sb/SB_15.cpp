// Silhouette-fill level SB_15: each piece dragged onto its place snaps there and stays; on the
// fourth the silhouette fades out over 1 s, then the pieces go, the cues play, the picture
// plays and the level completes after 2 s.
#include "game/levels/scripts/common/SilhouetteLevel.h"

namespace game {

class SB_15 final : public SilhouetteLevel<SB_15> {
public:
    static constexpr SilhouetteRow kRow{.form = SilhouetteRow::Form::SnapIn};
    static constexpr int kPieces = 5;
};

QUIMBLY_REGISTER_LEVEL(SB_15, (SB_15::Needs(SB_15::kPieces)));

} // namespace game
