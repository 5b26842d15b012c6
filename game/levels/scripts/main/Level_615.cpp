// Choice level Level_615: the tap starts the paused animation and completes after 1.8 s.
#include "engine/skeleton/Skeleton.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

// Holds an animation still until a tap releases it. Set-up pauses anim, and TapFunction plays it,
// ends the tap's hint and starts the fixed completion delay.
class Level_615 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap", &Level_615::tap).Add("anim", &Level_615::anim);
    }

    engine::Ref<game::Tap> tap;
    engine::Ref<engine::Skeleton> anim;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(tap, gameManager, Bind(&Level_615::TapFunction));
        Mechanics.push_back(tap);
        // Paused here so that it does not run before the tap. Both uses test anim, so the tap
        // still completes the level without one.
        if (anim) anim->Pause();
    }

private:
    void TapFunction() {
        if (anim) anim->Play();
        LevelHint->Kill(tap);
        Done(kit::Sec(1.8f));
    }
};

QUIMBLY_REGISTER_LEVEL(Level_615, {.mechanicCount = 1, .animationIndices = {0}});

} // namespace game
