// Bespoke drag level Level_617, a rub: while a finger moves right or up, the main animation
// plays at triple speed and a timer runs; 2 s of such movement complete the level after 1 s.
// Movement only left, only down or none freezes both.
#include "engine/extras/touch/FingerFilter.h"
#include "engine/extras/touch/TouchGestures.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/Time.h"
#include "game/levels/scripts/common/BespokeDragLevel.h"

namespace game {

class Level_617 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("Drag_0", &Level_617::Drag_0).Add("Use", &Level_617::Use);
    }

    static constexpr float kRubScale = 3.f;

    engine::Ref<game::Drag> Drag_0;
    /// The fingers whose movement counts.
    engine::FingerFilter Use;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Drag_0->InitializeForSpecialPassiveTrigger(gameManager,
                                                   Bind(&Level_617::DoOnCompleteForDrag_0), -1);
        Mechanics.push_back(Drag_0);
    }
    void OnPhysicsStep() override {
        if (isComplete) return;
        const auto movement = engine::TouchGestures::ScreenDelta(Use.UpdateFingers());
        if (movement.x > 0.f || movement.y > 0.f) {
            Skeleton_0->SetTimeScale(kRubScale);
            timer += engine::Time::Delta();
        } else {
            Skeleton_0->SetTimeScale(0.f);
        }
        if (timer >= duration) {
            CompleteByTime(1.f);
            isComplete = true;
        }
    }

private:
    /// The item can be dragged and always goes back.
    void DoOnCompleteForDrag_0() {}

    float timer = 0.f;
    float duration = 2.f;
    bool isComplete = false;
};

QUIMBLY_REGISTER_LEVEL(Level_617, {.mechanicCount = 1, .animationIndices = {0}});

} // namespace game
