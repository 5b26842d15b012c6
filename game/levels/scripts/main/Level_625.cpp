// Bespoke drag level Level_625, a shake: while the item is held, horizontal finger movement is
// summed to the right and to the left; more than 1000 pixels each way, over any number of
// holds, play animation 1 and complete the level after 1 s.
#include "engine/extras/touch/FingerFilter.h"
#include "engine/extras/touch/TouchGestures.h"
#include "game/levels/scripts/common/BespokeDragLevel.h"

#include <cmath>

namespace game {

class Level_625 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("fakeDrags", &Level_625::fakeDrags).Add("drag", &Level_625::drag);
    }

    /// Pixels each way that must be passed, strictly.
    static constexpr float kShake = 1000.f;

    Drags fakeDrags;
    engine::Ref<game::Drag> drag;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        for (const auto& decoy : fakeDrags) decoy->InitializeForFake(gameManager, {}, {}, -1);
        drag->InitializeForFake(gameManager, {}, {}, -1);
        drag->SetOnPointerDown(Bind(&Level_625::StartShake));
        drag->SetOnPointerUp(Bind(&Level_625::StopShake));
        Mechanics.push_back(drag);
    }
    void OnPhysicsStep() override {
        if (isCompleted) return;
        if (isShaking) {
            const float x = engine::TouchGestures::ScreenDelta(Use.UpdateFingers()).x;
            if (x > 0.f) {
                shakeAmountRight += x;
            } else {
                shakeAmountLeft += std::abs(x);
            }
        }
        if (shakeAmountLeft > kShake && shakeAmountRight > kShake) {
            Sw(1);
            StopShake();
            CompleteByTime(1.f);
            isCompleted = true;
        }
    }

private:
    void StartShake() {
        isShaking = true;
        drag->OnPointerDownDefault();
    }
    void StopShake() {
        isShaking = false;
        drag->OnPointerUpForFake();
    }

    /// The finger that holds the item counts, although the item is a UI element.
    engine::FingerFilter Use{{.ignoreStartedOverUi = false}};
    float shakeAmountRight = 0.f;
    float shakeAmountLeft = 0.f;
    bool isShaking = false;
    bool isCompleted = false;
};

QUIMBLY_REGISTER_LEVEL(Level_625, {.mechanicCount = 1, .animationIndices = {0, 1}});

} // namespace game
