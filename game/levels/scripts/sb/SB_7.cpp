// Silhouette-fill level SB_7: each piece dragged onto its place fades in its dark sprite; the
// fourth completes after 1 s.
#include "game/levels/scripts/common/SilhouetteLevel.h"

namespace game {

class SB_7 final : public SilhouetteLevel<SB_7> {
public:
    static constexpr SilhouetteRow kRow{.form = SilhouetteRow::Form::FadeIn};
    static constexpr int kPieces = 4;
};

QUIMBLY_REGISTER_LEVEL(SB_7, (SB_7::Needs(SB_7::kPieces)));

} // namespace game
