// Bespoke drag level Level_623: sorting into two categories. One item at a time, picked at
// random from the pool, shows at one spot; on its category's target it joins that category's
// row of placed items; the sixth placement completes the level.
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/tools/RandomSource.h"
#include "game/levels/scripts/common/BespokeDragLevel.h"

#include <algorithm>

namespace game {

// Sorts items into two categories, one item at a time. InitializeMechanics wires the items of both
// category lists to one drop handler, then SetNextDrag shows a random item from the pool. A drop
// on the right target removes the item from the pool, sets it in its category's row and either
// completes the level or draws the next item. The pool allDrags and the inherited counter are the
// shared state, and both must be up to date before the next draw.
class Level_623 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("allDrags", &Level_623::allDrags)
            .Add("womanDrags", &Level_623::womanDrags)
            .Add("manDrags", &Level_623::manDrags)
            .Add("passiveTriggers", &Level_623::passiveTriggers)
            .Add("positionsParent1", &Level_623::positionsParent1)
            .Add("positionsParent2", &Level_623::positionsParent2)
            .Add("dragParent1", &Level_623::dragParent1)
            .Add("dragParent2", &Level_623::dragParent2)
            .Add("occurPoint", &Level_623::occurPoint);
    }

    static constexpr int kPlacements = 6;

    // Items still to be placed; the list shrinks as the level runs. Each one must also be in
    // womanDrags or manDrags, because only those two lists are wired to the drop handler.
    Drags allDrags;
    Drags womanDrags;
    Drags manDrags;
    std::vector<engine::Ref<engine::Transform>> passiveTriggers;
    engine::Ref<engine::Transform> positionsParent1;
    engine::Ref<engine::Transform> positionsParent2;
    engine::Ref<engine::Transform> dragParent1;
    engine::Ref<engine::Transform> dragParent2;
    engine::Ref<engine::Transform> occurPoint;

protected:
    int SlotCount() const override { return 4; }
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        // The number is the category: it picks the entry of passiveTriggers and the pair of
        // parents in CategoryOf.
        Wire(gameManager, womanDrags, 0);
        Wire(gameManager, manDrags, 1);
        SetNextDrag();
    }

private:
    /// The placing points and placed-items parent of category `category`.
    struct Category {
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::Transform> points;
        engine::Ref<engine::Transform> placed;
    };
    Category CategoryOf(std::size_t category) const {
        // With no trigger at this index the target stays null, and DoOnCompleteForDrag then
        // ignores every drop of that category.
        const auto target = category < passiveTriggers.size() ? passiveTriggers[category] : nullptr;
        return category == 0 ? Category{target, positionsParent1, dragParent1}
                             : Category{target, positionsParent2, dragParent2};
    }
    void Wire(const engine::Ref<game::GameManager>& gameManager, const Drags& items,
              std::size_t category) {
        for (const auto& item : items) {
            item->InitializeForSpecialPassiveTrigger(
                gameManager,
                WeakAction(*this,
                           [item, category](Level_623& level) {
                               // The lambda holds its own copy of the item, so the reference
                               // passed on stays valid while the pool entry is erased. The
                               // category is looked up at the drop, not at wiring.
                               level.DoOnCompleteForDrag(item, level.CategoryOf(category));
                           }),
                -1);
            Mechanics.push_back(item);
        }
    }
    void SetNextDrag() {
        if (allDrags.empty()) {
            // Only an asset with fewer than six items gets here: every item is placed.
            engine::EngineLog::Warning("Level_623: the pool is empty; completing");
            CompleteByTime(1.f);
            return;
        }
        const auto& item = allDrags[static_cast<std::size_t>(
            RandomSource::Range(0, static_cast<int>(allDrags.size())))];
        // Parent first, then zero the local position: this puts the item exactly on occurPoint.
        // The other way round it would be zeroed relative to its old parent.
        item->GetTransform()->SetParent(occurPoint, true);
        item->GetTransform()->SetLocalPosition({});
        Show(item);
        SetCurrentMechanic(item);
    }
    void DoOnCompleteForDrag(const engine::Ref<game::Drag>& item, const Category& category) {
        if (!category.target || !Touches(*item, category.target->GetSceneObject()->Name())) return;
        IncreaseCounter();
        item->Disable();
        ResetVisual(*item);
        if (const auto& collider = item->MechanicExtras->itemCollider) collider->SetEnabled(false);
        // Must come before CheckCounterAndComplete, which may draw again: an item left in the pool
        // could be picked a second time.
        allDrags.erase(std::remove(allDrags.begin(), allDrags.end(), item), allDrags.end());
        CheckAndSetPosition(item, category);
        LevelHint->Kill(item);
        CheckCounterAndComplete();
        HandOver(kit::HintButton::IfLive);
    }
    void CheckAndSetPosition(const engine::Ref<game::Drag>& item, const Category& category) {
        item->GetTransform()->SetParent(category.placed, true);
        // The item is already a child here, so the count includes it: the third item in a row that
        // began empty gives 3 - 1 = point 2.
        const int point = category.placed->ChildCount() - 1;
        // With more items than points, the extra item gets no new position.
        if (point < category.points->ChildCount()) {
            item->GetTransform()->SetPosition(category.points->GetChild(point)->Position());
        }
    }
    void CheckCounterAndComplete() {
        // The sixth placement ends the level without another draw, so a pool of exactly six never
        // reaches the empty-pool branch.
        if (CounterCurrentLevel == kPlacements) {
            CompleteByTime(1.f);
        } else {
            SetNextDrag();
        }
    }
};

QUIMBLY_REGISTER_LEVEL(Level_623, {.mechanicCount = 12, .animationIndices = {0}});

} // namespace game
