// Sandbox tap level SB_8: a set of taps, each pressed once; a press fades its sign and plays
// its splash; the last press completes after 2 s and switches to animation 2 a second later.
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/LevelHint.h"
#include "game/levels/scripts/common/TapSetLevel.h"

namespace game {

class SB_8 final : public TapSetLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        TapSetLevel::DescribeFields(fields);
        fields.Add("Splash", &SB_8::Splash);
    }

    static constexpr int kTaps = 3;
    static constexpr float kSignFadeSeconds = 0.1f;

    std::vector<engine::Ref<engine::Skeleton>> Splash;

protected:
    bool CountsPresses() const override { return true; }

    void ClickTap(std::size_t i) override {
        if (Taps[i]->MechanicExtras) {
            FadeOut(
                Taps[i]->MechanicExtras->GetSceneObject()->GetComponent<engine::SpriteRenderer>(),
                kSignFadeSeconds);
        }
        if (i < Splash.size()) SkeletonTools::Play(Splash[i]);
        Taps[i]->Disable();
        LevelHint->Kill(Taps[i]);
        HandOver(kit::HintButton::IfLive);
        CountAndCheck();
        Cue(0);
    }
    void Complete() override {
        Done(kit::Sec(2));
        SwD(2, kit::Sec(1));
    }
};

QUIMBLY_REGISTER_LEVEL(SB_8, {.mechanicCount = SB_8::kTaps,
                              .animationIndices = {0, 2},
                              .cueIndices = {0}});

} // namespace game
