// Bespoke drag level Level_622: pair matching. Either member of a pair on the pair's target
// plays the pair's animation beside the partner and removes both; the last pair completes.
// Nothing counts before the first press of the primary pointer anywhere.
#include "engine/input/Input.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/mechanics/BottomSlots.h"
#include "game/levels/mechanics/MechanicPanel.h"
#include "game/levels/scripts/common/BespokeDragLevel.h"

#include <string>
#include <utility>

namespace game {

// Matches items from two lists, where equal indices form a pair. Each item is wired to a target
// number, and DoOnCompleteForDrag accepts it when the touched target's name carries that number. A
// match then switches the target off, raises the counter, looks up the partner, plays the pair's
// animation and checks for the end. One skeleton serves all pairs and is moved to the current
// partner each time.
class Level_622 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("firstDrags", &Level_622::firstDrags)
            .Add("secondDrags", &Level_622::secondDrags)
            .Add("skeleton", &Level_622::skeleton)
            .Add("passiveTriggers", &Level_622::passiveTriggers);
    }

    /// The first list's item i belongs to the target numbered `kFirstListTarget` + i.
    static constexpr int kFirstListTarget = 6;
    static constexpr float kTargetsAfter = 1.f;
    /// Where the pair animation stands below the partner.
    static constexpr float kSkeletonBelow = -200.f;

    Drags firstDrags;
    Drags secondDrags;
    engine::Ref<engine::Skeleton> skeleton;
    std::vector<engine::Ref<engine::SceneObject>> passiveTriggers;

protected:
    void BeforeMechanics() override {
        // `ActivateSlots(-1)`: no bottom slot.
        if (MechanicPanel) MechanicPanel->BottomSlots->ActivateSlots(-1);
    }
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        // The lists use separate target numbers: firstDrags[1] belongs to PassiveTrigger_7,
        // secondDrags[1] to PassiveTrigger_1.
        Wire(gameManager, firstDrags, kFirstListTarget);
        Wire(gameManager, secondDrags, 0);
        After(kit::Sec(kTargetsAfter), &Level_622::ActivatePassiveTriggers);
    }
    void OnFrame() override {
        // Set once and never cleared, so the first press opens matching for the rest of the level.
        if (engine::Input::PointerPressedThisFrame()) isClicked = true;
    }

private:
    void Wire(const engine::Ref<game::GameManager>& gameManager, const Drags& items, int first) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto item = items[i];
            const int target = first + static_cast<int>(i);
            item->InitializeForSpecialPassiveTrigger(
                gameManager,
                WeakAction(
                    *this,
                    [item, target](Level_622& level) { level.DoOnCompleteForDrag(item, target); }),
                -1);
            Mechanics.push_back(item);
        }
    }
    void ActivatePassiveTriggers() {
        for (const auto& target : passiveTriggers) Show(target);
    }
    void DoOnCompleteForDrag(const engine::Ref<game::Drag>& item, int number) {
        if (!isClicked || !Guard(*item)) return;
        if (TouchedName(*item) != "PassiveTrigger_" + std::to_string(number)) return;
        // The target goes off at once, while both items stay in the scene until the animation has
        // run.
        Touched(*item)->SetEnabled(false);
        IncreaseCounter();
        engine::EngineLog::Log("Drag " + item->GetSceneObject()->Name() + " index " +
                               std::to_string(number));
        const auto [partner, pair] = FindPairDrag(item);
        DisableDrags(item, partner, pair);
        LevelHint->Kill(item);
        CheckCounterAndComplete();
        HandOver(kit::HintButton::IfLive);
    }
    std::pair<engine::Ref<game::Drag>, int>
    FindPairDrag(const engine::Ref<game::Drag>& item) const {
        // An item found in neither list within the shared length comes back as its own partner
        // with pair 0. For secondDrags[2] the result is firstDrags[2] and 2.
        std::pair<engine::Ref<game::Drag>, int> found{item, 0};
        for (std::size_t j = 0; j < firstDrags.size() && j < secondDrags.size(); ++j) {
            if (firstDrags[j] == item) {
                found = {secondDrags[j], static_cast<int>(j)};
            } else if (secondDrags[j] == item) {
                found = {firstDrags[j], static_cast<int>(j)};
            }
        }
        return found;
    }
    void DisableDrags(const engine::Ref<game::Drag>& item, const engine::Ref<game::Drag>& partner,
                      int pair) {
        // Just the pictures are switched off here: the skeleton becomes a child of the partner, so
        // hiding the partner now would hide the animation too.
        item->MechanicExtras->itemSprite->SetEnabled(false);
        partner->MechanicExtras->itemSprite->SetEnabled(false);
        skeleton->GetTransform()->SetParent(partner->GetTransform(), true);
        // Set after the reparenting, because the offset is measured from the partner.
        skeleton->GetTransform()->SetLocalPosition({0.f, kSkeletonBelow, 0.f});
        // The pair index is also the animation index, so pair 2 plays animation 2.
        SwitchTo(skeleton, pair);
        // Both items are captured by value, as the parameters are gone when the delay ends.
        Later(SkeletonTools::Duration(skeleton, pair), [this, item, partner] {
            Hide(item);
            Hide(partner);
        });
    }
    void CheckCounterAndComplete() {
        // One delivery settles a whole pair, so the goal is the length of one list: with four
        // items in firstDrags, the fourth match completes. The counter must already be raised when
        // this runs.
        if (CounterCurrentLevel == static_cast<int>(firstDrags.size())) CompleteByTime(1.f);
    }

    bool isClicked = false;
};

QUIMBLY_REGISTER_LEVEL(Level_622, {.mechanicCount = 8, .animationIndices = {0}});

} // namespace game
