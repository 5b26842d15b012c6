// Choice level Level_589: two drags each to its own named target beside a decoy tap. The first
// on "PassiveTrigger_0" lets the second target out and the blue fish swim; the second on
// "PassiveTrigger_1" plays the green fish, then the final scene, completing 2 s after its drop.
// The tap only shows the cross.
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_589 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Drag_0", &Level_589::Drag_0)
            .Add("Drag_1", &Level_589::Drag_1)
            .Add("tap", &Level_589::tap)
            .Add("bigFish", &Level_589::bigFish)
            .Add("blueFishAnim", &Level_589::blueFishAnim)
            .Add("greenFishAnim", &Level_589::greenFishAnim)
            .Add("finalAnim", &Level_589::finalAnim)
            .Add("passiveTrigger1", &Level_589::passiveTrigger1);
    }

    engine::Ref<game::Drag> Drag_0;
    engine::Ref<game::Drag> Drag_1;
    engine::Ref<game::Tap> tap;
    engine::Ref<engine::SceneObject> bigFish;
    engine::Ref<engine::Skeleton> blueFishAnim;
    engine::Ref<engine::Skeleton> greenFishAnim;
    engine::Ref<engine::Skeleton> finalAnim;
    engine::Ref<engine::SceneObject> passiveTrigger1;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Drag_0->InitializeForSpecialPassiveTrigger(gameManager,
                                                   Bind(&Level_589::DoOnComplete_Drag0), -1);
        Drag_1->InitializeForSpecialPassiveTrigger(gameManager,
                                                   Bind(&Level_589::DoOnComplete_Drag1), -1);
        Wire(tap, gameManager, Bind(&Level_589::OnTap));
        Mechanics.push_back(Drag_0);
        Mechanics.push_back(Drag_1);
    }

private:
    void OnTap() { FlashCross(); }
    void DoOnComplete_Drag0() {
        if (!OnTarget(*Drag_0, 0)) return;
        Hide(Drag_0->MechanicExtras->PassiveTrigger);
        Hide(Drag_0);
        Show(passiveTrigger1);
        if (blueFishAnim) blueFishAnim->Play();
    }
    void DoOnComplete_Drag1() {
        if (!OnTarget(*Drag_1, 1)) return;
        Hide(Drag_1);
        Show(greenFishAnim);
        Hide(bigFish);
        Later(kit::Sec(SkeletonTools::GetCurrentAnimationDuration(greenFishAnim)), [this] {
            Show(finalAnim);
            Hide(greenFishAnim);
        });
        CompleteByTime(2.f);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_589, {.mechanicCount = 2, .animationIndices = {0}});

} // namespace game
