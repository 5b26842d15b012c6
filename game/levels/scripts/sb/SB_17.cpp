// Silhouette-fill level SB_17: each piece dragged onto its place shows its sprite at once, in
// its own colour; the fourth completes after 1 s.
#include "game/levels/scripts/common/SilhouetteLevel.h"

namespace game {

class SB_17 final : public SilhouetteLevel<SB_17> {
public:
    static constexpr SilhouetteRow kRow{.form = SilhouetteRow::Form::FadeIn, .fadesSprite = false};
    static constexpr int kPieces = 4;
};

QUIMBLY_REGISTER_LEVEL(SB_17, (SB_17::Needs(SB_17::kPieces)));

} // namespace game
