// Bespoke drag level Level_605: two real items, each with its own target, and decoys; the first
// real item on its own target turns green there and completes the level after 1 s.
#include "engine/physics/Collider.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/scripts/common/BespokeDragLevel.h"

namespace game {

// Both real items run through the same path: their callbacks reach Complete, which finds the
// touched target, compares names, and either sends the item back or places it and finishes.
// Separate pointer actions raise an item while it is held and lower it on release. The isCompleted
// flag joins the two paths, so that the winning item keeps its final draw order.
class Level_605 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("Drag_0", &Level_605::Drag_0)
            .Add("Drag_1", &Level_605::Drag_1)
            .Add("fakeDrags", &Level_605::fakeDrags)
            .Add("greenSprite", &Level_605::greenSprite);
    }

    static constexpr int kHeldOrder = 20;
    static constexpr int kRestOrder = 1;
    // One above kHeldOrder, so within one sorting layer the finished item draws over the other one
    // even while that is held.
    static constexpr int kGreenOrder = 21;

    engine::Ref<game::Drag> Drag_0;
    engine::Ref<game::Drag> Drag_1;
    Drags fakeDrags;
    engine::Sprite greenSprite;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Drag_0->InitializeForCounter(gameManager, Bind(&Level_605::CompleteDrag_0), -1);
        Drag_1->InitializeForCounter(gameManager, Bind(&Level_605::CompleteDrag_1), -1);
        SetPointerActions(Drag_0);
        SetPointerActions(Drag_1);
        // Decoys are not bound to Complete and stay out of Mechanics, which holds the two real
        // items counted by mechanicCount.
        for (const auto& decoy : fakeDrags) decoy->InitializeForFake(gameManager, {}, {}, -1);
        Mechanics.push_back(Drag_0);
        Mechanics.push_back(Drag_1);
    }

private:
    void SetPointerActions(const engine::Ref<game::Drag>& item) {
        const auto sprite = [item] { return item->MechanicExtras->itemSprite; };
        item->OnPointerDown(
            WeakAction(*this, [sprite](Level_605&) { sprite()->SetSortingOrder(kHeldOrder); }));
        item->OnPointerUp(WeakAction(*this, [sprite](Level_605& level) {
            // Without this test, a release handled after the win would drop the green item from
            // order 21 to 1.
            if (!level.isCompleted) sprite()->SetSortingOrder(kRestOrder);
        }));
    }
    void CompleteDrag_0() { Complete(Drag_0); }
    void CompleteDrag_1() { Complete(Drag_1); }
    void Complete(const engine::Ref<game::Drag>& item) {
        const auto target = Touched(*item);
        if (!target) return;
        if (!CheckIsTrueMatch(item->GetSceneObject()->Name(), TouchedName(*item))) {
            ToStart(*item);
            return;
        }
        PlaceOn(*item, *target);
        const auto& sprite = item->MechanicExtras->itemSprite;
        sprite->SetSprite(greenSprite);
        sprite->SetSortingOrder(kGreenOrder);
        isCompleted = true;
        CompleteByTime(1.f);
    }
    // Names decide, not references: Drag_0 on PassiveTrigger_1 fails both halves, so Complete
    // sends it back.
    bool CheckIsTrueMatch(std::string_view name, std::string_view target) const {
        return (name == Drag_0->GetSceneObject()->Name() && target == "PassiveTrigger_0") ||
               (name == Drag_1->GetSceneObject()->Name() && target == "PassiveTrigger_1");
    }

    bool isCompleted = false;
};

QUIMBLY_REGISTER_LEVEL(Level_605, {.mechanicCount = 2, .animationIndices = {0}});

} // namespace game
