// Custom-tap level Level_320: five strikes on either of two taps, each locking both for 0.5 s
// and lowering the health bar; the fifth completes once its animation and animation 3 have
// played.
#include "engine/object/SceneObject.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_320 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap1", &Level_320::tap1)
            .Add("tap2", &Level_320::tap2)
            .Add("healthBar", &Level_320::healthBar);
    }

    /// Seconds both taps stay locked after a strike, and of the health bar's move.
    static constexpr float kLockSeconds = 0.5f;
    /// Below this value the health bar's fill turns red.
    static constexpr float kRedBelow = 0.6f;

    engine::Ref<game::Tap> tap1;
    engine::Ref<game::Tap> tap2;
    engine::Ref<engine::Slider> healthBar;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(tap1, gameManager, Bind(&Level_320::CheckForComplete_Tap1));
        Wire(tap2, gameManager, Bind(&Level_320::CheckForComplete_Tap2));
        Register({tap1, tap2});
    }
    void Setup() override { Sw(0); }

private:
    void CheckForComplete_Tap1() {
        ++tapCount;
        Cue(0);
        Sw(1);
        LevelHint->Kill(tap1);
        HandOver(kit::HintButton::IfLive);
        CheckAndComplete();
    }
    void CheckForComplete_Tap2() {
        ++tapCount;
        Cue(0);
        Sw(2);
        LevelHint->Kill(tap2);
        CheckAndComplete();
    }
    void CheckAndComplete() {
        Later(kit::Sec(kLockSeconds), [this] { SetHealthBar(); });
        if (tapCount < maxStrikeCount) {
            DisableTaps();
            return;
        }
        tap1->Disable();
        tap2->Disable();
        const float strike = SkeletonTools::GetCurrentAnimationDuration(Skeleton_0);
        SkeletonTools::SwitchDelayed(Skeleton_0, 3, strike, false);
        Done(kit::D(3) + strike);
    }
    /// Both taps off, and on again once the lock has passed.
    void DisableTaps() {
        tap1->Disable();
        tap2->Disable();
        Later(kit::Sec(kLockSeconds), [this] {
            tap1->Enable();
            tap2->Enable();
        });
    }
    void SetHealthBar() {
        if (!healthBar) return;
        const float value = healthBar->MaxValue() -
                            static_cast<float>(tapCount) / static_cast<float>(maxStrikeCount);
        engine::ValueTo(healthBar, value, kLockSeconds).OnComplete([bar = healthBar] {
            if (!bar || bar->Value() >= kRedBelow || !bar->FillRect()) return;
            if (const auto fill = bar->FillRect()->GetSceneObject()->GetComponent<engine::Image>())
                fill->SetColor({1, 0, 0, 1});
        });
    }

    int tapCount = 0;
    int maxStrikeCount = 5;
};

QUIMBLY_REGISTER_LEVEL(Level_320,
                       {.mechanicCount = 2, .animationIndices = {0, 1, 2, 3}, .cueIndices = {0}});

} // namespace game
