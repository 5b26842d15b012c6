// Bespoke drag level Level_592: four materials fall one after another, swaying; the player
// catches each with the held cake, whose picture changes; the fourth catch completes after 1 s.
// A release never counts: the cake always goes back.
#include "engine/object/Transform.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/scripts/common/BespokeDragLevel.h"

namespace game {

// Keeps one material falling at a time and advances when the held cake enters a trigger. Setup
// starts the first material on two endless tweens; a catch before the last reads the touched
// trigger's name, stops those tweens, hides the material, starts the next one and changes the
// cake's picture. tweeningObject, tween1 and tween2 describe the material now falling, so they are
// replaced together. The last catch starts no new material and ends the level.
class Level_592 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("materials", &Level_592::materials)
            .Add("spritesOfCake", &Level_592::spritesOfCake)
            .Add("drag", &Level_592::drag);
    }

    static constexpr float kSway = 100.f;
    static constexpr float kSwaySeconds = 0.5f;
    static constexpr float kFall = 2000.f;
    static constexpr float kFallSeconds = 6.f;

    std::vector<engine::Ref<engine::Transform>> materials;
    std::vector<engine::Sprite> spritesOfCake;
    engine::Ref<game::Drag> drag;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        drag->InitializeForTriggerEnter(gameManager, Bind(&Level_592::CheckAndComplete), -1);
        drag->SetOnPointerUp(WeakAction(*drag, &DraggableMechanic::OnPointerUpForFake));
        Mechanics.push_back(drag);
    }
    void Setup() override {
        if (!materials.empty()) StartMovement(materials.front());
    }

private:
    void StartMovement(const engine::Ref<engine::Transform>& material) {
        tweeningObject = material;
        const auto at = material->Position();
        // The sway runs between the starting x and 100 units beyond it, to one side only, taking
        // 0.5 s each way.
        tween1 = engine::Tween::Move(material, engine::VectorAxis::X, at.x + kSway, kSwaySeconds)
                     .SetEase(engine::EaseType::Linear)
                     .SetLoops(-1, engine::LoopType::Yoyo);
        // Restart puts a missed material back at its starting height: it drops 2000 units in 6 s,
        // about 333 a second, and falls again until caught.
        tween2 = engine::Tween::Move(material, engine::VectorAxis::Y, at.y - kFall, kFallSeconds)
                     .SetEase(engine::EaseType::Linear)
                     .SetLoops(-1, engine::LoopType::Restart);
    }
    void CheckAndComplete() {
        if (!Guard(*drag)) return;
        const auto name = TouchedName(*drag);
        // The trigger's name, not a counter, tells which catch this is: "PassiveTrigger_1" starts
        // material 2 and shows sprite 1.
        for (int caught = 0; caught < kLastCatch; ++caught) {
            if (name == "PassiveTrigger_" + std::to_string(caught)) {
                KillTweenAndStartNew(MaterialAt(caught + 1));
                SetSpriteOfCake(caught);
                return;
            }
        }
        if (name != "PassiveTrigger_" + std::to_string(kLastCatch)) return;
        SetSpriteOfCake(kLastCatch);
        Hide(tweeningObject);
        drag->GetTransform()->SetPosition({});
        CompleteByTime(1.f);
    }
    // The old tweens loop forever, so they are killed before StartMovement overwrites their
    // handles; the hide comes first too, as StartMovement points tweeningObject at the next
    // material.
    void KillTweenAndStartNew(const engine::Ref<engine::Transform>& material) {
        tween1.Kill();
        tween2.Kill();
        Hide(tweeningObject);
        if (material) StartMovement(material);
        if (LevelHint->IsThereAnyPlaying()) LevelHint->Kill(drag);
    }
    void SetSpriteOfCake(int index) {
        if (static_cast<std::size_t>(index) < spritesOfCake.size()) {
            drag->MechanicExtras->itemSprite->SetSprite(
                spritesOfCake[static_cast<std::size_t>(index)]);
        }
    }
    // An index past the end of the list gives a null reference, on which KillTweenAndStartNew
    // starts nothing.
    engine::Ref<engine::Transform> MaterialAt(int index) const {
        return static_cast<std::size_t>(index) < materials.size()
                   ? materials[static_cast<std::size_t>(index)]
                   : engine::Ref<engine::Transform>();
    }

    /// The catch of material 3 ends the level.
    static constexpr int kLastCatch = 3;

    engine::Ref<engine::Transform> tweeningObject;
    engine::Tween tween1;
    engine::Tween tween2;
};

QUIMBLY_REGISTER_LEVEL(Level_592, {.mechanicCount = 1, .animationIndices = {0}});

} // namespace game
