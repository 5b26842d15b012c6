// Bespoke level Level_584, an arrow pad: while an arrow is held, each physics step pushes the
// man that way and casts a short ray ahead of him; the ray meeting the woman ends the level:
// the man hides, animation 1 plays from 0.2 s in and the level completes after 1 s.
#include "engine/math/Vector2.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/mechanics/DrawUtility.h"
#include "game/levels/mechanics/tap/Tap.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <vector>

namespace game {

class Level_584 final : public KitLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("tapRight", &Level_584::tapRight)
            .Add("tapLeft", &Level_584::tapLeft)
            .Add("tapUp", &Level_584::tapUp)
            .Add("tapDown", &Level_584::tapDown)
            .Add("drawUtility", &Level_584::drawUtility)
            .Add("man", &Level_584::man)
            .Add("manRB", &Level_584::manRB);
    }

    /// How far ahead of the man the ray looks, in world units.
    static constexpr float kRayLength = 10.f;
    static constexpr float kSuccessFrom = 0.2f;

    engine::Ref<game::Tap> tapRight;
    engine::Ref<game::Tap> tapLeft;
    engine::Ref<game::Tap> tapUp;
    engine::Ref<game::Tap> tapDown;
    engine::Ref<game::DrawUtility> drawUtility;
    engine::Ref<engine::Transform> man;
    engine::Ref<engine::RigidBody> manRB;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        drawUtility->InitializeForMechanic(gameManager);
        Arrow(tapRight, gameManager, {1.f, 0.f});
        Arrow(tapLeft, gameManager, {-1.f, 0.f});
        Arrow(tapDown, gameManager, {0.f, -1.f});
        Arrow(tapUp, gameManager, {0.f, 1.f});
        // The drawing mechanic is never drawn with: it only carries the level's hint.
        Mechanics.push_back(drawUtility);
        Hide(drawUtility);
    }
    void OnPhysicsStep() override {
        if (!isButtonDown) return;
        manRB->AddForce(currentDirection * (engine::Time::Delta() * speed));
        CheckForWoman(currentDirection);
    }

private:
    void Arrow(const engine::Ref<game::Tap>& tap, const engine::Ref<game::GameManager>& gameManager,
               engine::Vector2 direction) {
        tap->InitializedCustomButton(
            gameManager,
            WeakAction(*this, [direction](Level_584& level) { level.MoveMan(direction); }),
            Bind(&Level_584::CancelMovement), -1);
    }
    void MoveMan(engine::Vector2 direction) {
        currentDirection = direction;
        isButtonDown = true;
    }
    /// The man keeps whatever motion his body has.
    void CancelMovement() { isButtonDown = false; }
    void CheckForWoman(engine::Vector2 direction) {
        std::vector<const engine::Collider*> own;
        for (const auto& collider :
             man->GetSceneObject()->GetComponentsInChildren<engine::Collider>()) {
            own.push_back(collider.Get());
        }
        const auto hit = engine::Physics2D::Raycast(man->Position().XY(), direction, kRayLength,
                                                    engine::Physics2D::kAllLayers, own);
        if (!hit || hit.collider->GetSceneObject()->Tag() != "PASSIVE_TRIGGER") return;
        isButtonDown = false;
        Hide(man);
        Sw(1);
        SkeletonTools::SetTime(Skeleton_0, kSuccessFrom, true);
        CompleteByTime(1.f);
        for (const auto& tap : {tapLeft, tapRight, tapDown, tapUp}) tap->Disable();
    }

    float speed = 30000.f;
    bool isButtonDown = false;
    engine::Vector2 currentDirection;
};

QUIMBLY_REGISTER_LEVEL(Level_584, {.mechanicCount = 1, .animationIndices = {0, 1}});

} // namespace game
