// Custom-tap level Level_114: the tap plays animation 1 and then brings the drag out; the drag
// on its target plays animation 3 from 0.2 s and completes with its length.
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_114 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap", &Level_114::tap).Add("Drag_0", &Level_114::Drag_0);
    }

    /// Where animation 3 starts, in seconds.
    static constexpr float kSuccessFrom = 0.2f;

    engine::Ref<game::Tap> tap;
    engine::Ref<game::Drag> Drag_0;

protected:
    int SlotCount() const override { return 1; }
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(tap, gameManager, Bind(&Level_114::OnCompleteTap));
        Drag_0->InitializeForCounter(gameManager, Bind(&Level_114::OnComplete), -1);
        Mechanics.push_back(tap);
        Mechanics.push_back(Drag_0);
        Hide(Drag_0);
    }

private:
    void OnCompleteTap() {
        tap->Disable();
        Sw(1);
        Later(kit::D(1), [this] {
            Show(Drag_0);
            Sw(2, kit::Loop::Yes);
        });
    }
    /// Runs on release over the target and 1 s after touching it; the first run completes the
    /// level, after which the drag does not run it again.
    void OnComplete() {
        Hide(Drag_0);
        Sw(3);
        SkeletonTools::SetTime(Skeleton_0, kSuccessFrom, true);
        All();
        Done(kit::D(3));
    }
};

QUIMBLY_REGISTER_LEVEL(Level_114, {.mechanicCount = 2, .animationIndices = {0, 1, 2, 3}});

} // namespace game
