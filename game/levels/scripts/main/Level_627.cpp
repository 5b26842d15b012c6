// Moving-object level Level_627: a figure walks 700 units right and back, 4 s each way, without
// end; a tap drops an item from it (then no drop for 1 s). The item dropped last is watched each
// physics step: once a "Closet" straight below it is under 100 units away it counts, splashing.
// The third hit stops the figure and completes a second later. At most four items stay shown.
#include "engine/assets/AssetInstantiator.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

#include <cmath>
#include <string>
#include <vector>

namespace game {

// Drops cloned items from a walking figure and counts those that come close above a closet.
// TapFunction creates an item and switches the watch on; OnPhysicsStep then passes the newest item
// to CheckForCloset until it hits or a later drop replaces it. A hit switches the watch off until
// the next drop, and the third one calls Finish. The walk itself is a tween sequence built in
// Setup and killed at the end.
class Level_627 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap", &Level_627::tap)
            .Add("poop", &Level_627::poop)
            .Add("poopParent", &Level_627::poopParent)
            .Add("baby", &Level_627::baby)
            .Add("splashAnim", &Level_627::splashAnim);
    }

    static constexpr float kWalk = 700.f;
    static constexpr float kWalkSeconds = 4.f;
    static constexpr float kTapLockSeconds = 1.f;
    /// Dropped items shown at most.
    static constexpr std::size_t kShownItems = 4;
    /// How close above a "Closet" an item counts as a hit.
    static constexpr float kHitDistance = 100.f;
    static constexpr int kHits = 3;

    engine::Ref<game::Tap> tap;
    engine::Ref<engine::SceneObject> poop;
    engine::Ref<engine::Transform> poopParent;
    engine::Ref<engine::Transform> baby;
    engine::Ref<engine::Skeleton> splashAnim;
    // Recent drops, oldest first. An item that has hit stays in the list although hidden, so it
    // still takes one of the four places.
    std::vector<engine::Ref<engine::SceneObject>> lastPoops;
    // The only item being watched. A new drop replaces it, so an earlier one still falling can no
    // longer score.
    engine::Ref<engine::SceneObject> newPoop;
    bool canTap = true;
    bool willCheckForCloset = false;
    int hittedCount = 0;
    float distance = 0.f;
    engine::Sequence sequence;
    engine::Physics2D::RaycastHit hit;

    void OnPhysicsStep() override {
        if (!willCheckForCloset) return;
        engine::EngineLog::Log("Checking for closet");
        if (newPoop) CheckForCloset(newPoop->GetTransform());
    }

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(tap, gameManager, Bind(&Level_627::TapFunction));
        Mechanics.push_back(tap);
    }
    void Setup() override {
        // Both ends of the walk derive from this start: from x 50 the figure goes to 750 and back
        // to 50, so each round begins where the last one ended.
        const float x0 = baby->Position().x;
        sequence = EndlessSequence();
        sequence.Append(engine::Tween::Move(baby, engine::VectorAxis::X, x0 + kWalk, kWalkSeconds))
            .Append(engine::Tween::Move(baby, engine::VectorAxis::X, x0, kWalkSeconds));
    }

private:
    void TapFunction() {
        if (!canTap) return;
        const auto item = engine::Clone(poop, GetTransform());
        // Leaves before the lock is set, so after a failed clone the next tap can try again at
        // once.
        if (!item) return;
        item->GetTransform()->SetPosition(poopParent->Position());
        item->SetActive(true);
        newPoop = item;
        AddNewPoopAndDeleteOld(item);
        willCheckForCloset = true;
        canTap = false;
        Later(kit::Sec(kTapLockSeconds), [this] { canTap = true; });
    }
    void AddNewPoopAndDeleteOld(const engine::Ref<engine::SceneObject>& item) {
        lastPoops.push_back(item);
        // The fifth drop makes the size 5, so the oldest item is hidden and taken off the list,
        // leaving four. It is deactivated here, not destroyed.
        if (lastPoops.size() <= kShownItems) return;
        lastPoops.front()->SetActive(false);
        lastPoops.erase(lastPoops.begin());
    }
    void CheckForCloset(const engine::Ref<engine::Transform>& item) {
        hit = {};
        hit = engine::Physics2D::Raycast(item->Position().XY(), {0.f, -1.f},
                                         engine::Physics2D::kUnlimited);
        if (!hit) return;
        const auto object = hit.collider->GetSceneObject();
        // Matches the word anywhere in the name, with this exact case. Any other object under the
        // item leaves the watch on for the next step.
        if (object->Name().find("Closet") == std::string::npos) return;
        // Measured between the heights of the two transforms, not along the ray. With the closet
        // at y -300, an item at -210 is 90 away and hits; at -200 it is exactly 100 away and does
        // not yet.
        distance = std::abs(object->GetTransform()->Position().y - item->Position().y);
        engine::EngineLog::Log("hitted object " + object->Name() +
                               " distance: " + std::to_string(distance));
        if (distance >= kHitDistance) return;
        // Makes each item count once: newPoop still refers to it, so the next step would otherwise
        // test it again.
        willCheckForCloset = false;
        item->GetSceneObject()->SetActive(false);
        ++hittedCount;
        SkeletonTools::Play(splashAnim);
        if (hittedCount == kHits) Finish();
    }
    void Finish() {
        tap->Disable();
        sequence.Kill();
        Hide(baby);
        Hide(splashAnim);
        for (const auto& item : lastPoops) item->SetActive(false);
        Sw(1);
        CompleteByTime(1.f);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_627, {.mechanicCount = 1, .animationIndices = {0, 1}});

} // namespace game
