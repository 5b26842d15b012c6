// Moving-object level Level_591: a claw swings from +angle to -angle and back; a tap pauses the
// swing and shoots the arm 1000 units out along its own up direction in 1 s. The first flower
// under the hand on the way is grabbed and the arm comes back at once; a shot that grabs
// nothing comes back from the end. The seventh flower stops the claw and completes a second
// later.
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

// Runs a claw game from one tap and a chain of tween callbacks. An endless sequence swings the
// short arm; a tap pauses it and sends the long arm out, updates on the way test the point under
// the hand, and the way back ends in a check that either resumes the swing or finishes the level.
// isMoving holds off further taps for the whole shot, while isHitted decides which of two places,
// the hit or the end of the way out, starts the return.
class Level_591 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap", &Level_591::tap)
            .Add("shortArm", &Level_591::shortArm)
            .Add("longArm", &Level_591::longArm)
            .Add("hand", &Level_591::hand)
            .Add("head", &Level_591::head)
            .Add("skeleton", &Level_591::skeleton)
            .Add("angle", &Level_591::angle);
    }

    static constexpr float kSwingSeconds = 2.f;
    static constexpr float kShotLength = 1000.f;
    static constexpr float kShotSeconds = 1.f;

    engine::Ref<game::Tap> tap;
    engine::Ref<engine::Transform> shortArm;
    engine::Ref<engine::Transform> longArm;
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> head;
    engine::Ref<engine::Skeleton> skeleton;
    /// The swing's half-angle in degrees.
    float angle = 45.f;
    int targetNumber = 7;
    int collectedFlowerCount = 0;
    bool isMoving = false;
    bool isHitted = false;
    engine::Vector3 startPosition;
    engine::Ref<engine::Transform> hittedObject;
    engine::Sequence handRotate;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(tap, gameManager, Bind(&Level_591::TapOnClick));
        Mechanics.push_back(tap);
        shortArm->SetEulerAngles({0.f, 0.f, angle});
        handRotate = EndlessSequence();
        // 360 - angle is the mirrored side: with 45 it is 315, the same direction as -45. The
        // second leg ends at the angle set above, so the endless loop repeats without a jump.
        handRotate.Append(engine::Tween::Rotate(shortArm, {0.f, 0.f, 360.f - angle}, kSwingSeconds))
            .Append(engine::Tween::Rotate(shortArm, {0.f, 0.f, angle}, kSwingSeconds));
    }

private:
    void TapOnClick() {
        if (isMoving) return;
        handRotate.Pause();
        MoveForward();
    }
    void MoveForward() {
        startPosition = longArm->Position();
        isHitted = false;
        isMoving = true;
        // The shot follows the arm's own lean: turned 45 degrees, it ends about 707 units to the
        // side and 707 up from startPosition.
        const auto up = longArm->Rotation().Rotate({0.f, 1.f, 0.f});
        engine::Tween::Move(longArm, startPosition + up * kShotLength, kShotSeconds)
            .OnUpdate(WeakAction(*this, [](Level_591& level) {
                if (!level.isHitted) level.CheckForFlower();
            }))
            .OnComplete(WeakAction(*this, [](Level_591& level) {
                // A hit has already started the return, so without this test a second one would
                // start and run CheckAndComplete again.
                if (!level.isHitted) level.MoveBack();
            }));
    }
    void CheckForFlower() {
        // Zero direction and zero length make the ray a test of the single point at the hand.
        const auto hit = engine::Physics2D::Raycast(hand->Position().XY(), {0.f, 0.f}, 0.f);
        if (!hit) return;
        isHitted = true;
        ++collectedFlowerCount;
        hittedObject = hit.collider->GetTransform();
        hittedObject->SetParent(hand);
        engine::EngineLog::Log(std::string("LevelHint.IsThereAnyLive ") +
                               (LevelHint->IsThereAnyLive() ? "True" : "False"));
        if (LevelHint->IsThereAnyPlaying()) LevelHint->Kill(tap);
        MoveBack();
    }
    void MoveBack() {
        engine::Tween::Move(longArm, startPosition, kShotSeconds)
            .OnComplete(WeakAction(*this, [](Level_591& level) {
                if (level.hittedObject) level.Hide(level.hittedObject);
                level.CheckAndComplete();
            }));
    }
    // Runs after a return from a hit or a miss; a miss leaves the count as it was, so the swing
    // resumes.
    void CheckAndComplete() {
        if (collectedFlowerCount == targetNumber) {
            engine::TweenRunner::Current().KillTarget(shortArm);
            handRotate.Kill();
            Hide(head);
            Show(skeleton);
            CompleteByTime(1.f);
            // isMoving stays true here, so later taps cannot start another shot.
            return;
        }
        handRotate.Play();
        isMoving = false;
    }
};

QUIMBLY_REGISTER_LEVEL(Level_591, {.mechanicCount = 1, .animationIndices = {0}});

} // namespace game
