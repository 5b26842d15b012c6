// Custom-tap level Level_544: the tap hides itself and lets the drag out; the drag completes
// the level the moment it touches a target, 2 s later with animation 2.
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_544 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap", &Level_544::tap).Add("drag", &Level_544::drag);
    }

    /// Where the drag rests once it has touched a target, in world space.
    static constexpr engine::Vector3 kRestAt{211.f, -85.f, 0.f};

    engine::Ref<game::Tap> tap;
    engine::Ref<game::Drag> drag;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(tap, gameManager, Bind(&Level_544::DoOnCompleteTap));
        drag->InitializeForTriggerEnter(gameManager, Bind(&Level_544::DoOnComplete), -1);
        Mechanics.push_back(tap);
        Mechanics.push_back(drag);
        drag->Disable();
    }

private:
    void DoOnCompleteTap() {
        Sw(1);
        drag->Enable();
        Retire(tap, kit::RetireBy::Hide);
        HandOver(kit::HintButton::IfLive);
    }
    /// The drag keeps the complete mark its disabling set, so only touching a target runs this.
    void DoOnComplete() {
        Sw(2);
        Done(kit::Sec(2));
        drag->GetTransform()->SetPosition(kRestAt);
        drag->Disable();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_544, {.mechanicCount = 2, .animationIndices = {0, 1, 2}});

} // namespace game
