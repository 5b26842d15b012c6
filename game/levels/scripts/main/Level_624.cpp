// Bespoke drag level Level_624, a drop with gravity: the released item falls. Released over its
// target it completes the level after 1 s with animation 3 and the pig shown 0.7 s later;
// anywhere else it falls for 0.5 s and then hangs where it is. Its root never goes below
// y -600. The second item on its own target plays animation 2.
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/scripts/common/BespokeDragLevel.h"

namespace game {

class Level_624 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("drag", &Level_624::drag)
            .Add("dragFake", &Level_624::dragFake)
            .Add("pigAnim", &Level_624::pigAnim)
            .Add("passiveTriggers", &Level_624::passiveTriggers)
            .Add("rigidbody2D", &Level_624::rigidbody2D);
    }

    static constexpr float kFloorY = -600.f;
    static constexpr float kFallSeconds = 0.5f;
    static constexpr float kPigAfter = 0.7f;

    engine::Ref<game::Drag> drag;
    engine::Ref<game::Drag> dragFake;
    engine::Ref<engine::Skeleton> pigAnim;
    std::vector<engine::Ref<engine::SceneObject>> passiveTriggers;
    engine::Ref<engine::RigidBody> rigidbody2D;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        drag->InitializeForFreeUsage(gameManager, Bind(&Level_624::CheckAndComplete), true, -1);
        dragFake->InitializeForSpecialPassiveTrigger(gameManager, Bind(&Level_624::PlayFakeAnim),
                                                     -1);
        Mechanics.push_back(drag);
    }
    void OnFrame() override {
        const auto root = drag->GetTransform();
        if (const auto at = root->Position(); at.y < kFloorY)
            root->SetPosition({at.x, kFloorY, 0.f});
    }

private:
    void CheckAndComplete() {
        rigidbody2D->SetType(engine::BodyType::Dynamic);
        if (!OnTarget(*drag, 0)) {
            Later(kFallSeconds, [this] { StopFalling(); });
            return;
        }
        if (const auto& collider = dragFake->MechanicExtras->itemCollider)
            collider->SetEnabled(false);
        for (const auto& target : passiveTriggers) Hide(target);
        Later(kPigAfter, [this] {
            Hide(drag->MechanicExtras->itemSprite);
            Show(pigAnim);
        });
        Sw(3);
        CompleteByTime(1.f);
        isCompleted = true;
    }
    /// The body no longer falls; the visible item stays where it is.
    void StopFalling() {
        if (isCompleted) return;
        rigidbody2D->SetType(engine::BodyType::Kinematic);
        // A kinematic body keeps its velocity: stopped, so the item hangs where it is.
        rigidbody2D->SetVelocity({});
        const auto visual = drag->MechanicExtras->GetTransform();
        drag->GetTransform()->SetPosition(visual->Position());
        visual->SetLocalPosition({});
    }
    void PlayFakeAnim() {
        if (!OnTarget(*dragFake, 1)) return;
        Hide(dragFake);
        Sw(2);
    }

    bool isCompleted = false;
};

QUIMBLY_REGISTER_LEVEL(Level_624, {.mechanicCount = 1, .animationIndices = {0, 2, 3}});

} // namespace game
