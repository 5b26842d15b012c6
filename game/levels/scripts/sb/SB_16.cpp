// Sandbox drag level SB_16: three items, each onto its own named target in any order; each
// placement hides the item and shows its cover; the third completes after 1 s.
#include "framework/log/DebugLine.h"
#include "game/core/tools/TransformTools.h"
#include "game/levels/LevelHint.h"
#include "game/levels/scripts/common/ThreeItemsLevel.h"

#include <vector>

namespace game {

// Routes all three drag callbacks into `Place`, where one index selects the item, its required
// target and its cover. A valid placement updates the scene and hints, then raises the counter. No
// completion callback is registered here; `CheckCompletion` compares the counter itself.
class SB_16 final : public ThreeItemsLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        ThreeItemsLevel::DescribeFields(fields);
        fields.Add("Covers", &SB_16::Covers);
    }

    std::vector<engine::Ref<engine::SpriteRenderer>> Covers;

    /// `Skeleton_0` stays as the asset starts it.
    void PlayScreen() override {}

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Drag_0->InitializeForSpecialPassiveTrigger(gameManager, Bind(&SB_16::DoOnCompleteForDrag_0),
                                                   0);
        Drag_1->InitializeForSpecialPassiveTrigger(gameManager, Bind(&SB_16::DoOnCompleteForDrag_1),
                                                   1);
        Drag_2->InitializeForSpecialPassiveTrigger(gameManager, Bind(&SB_16::DoOnCompleteForDrag_2),
                                                   2);
        RegisterItems();
    }

private:
    void DoOnCompleteForDrag_0() { Place(0); }
    void DoOnCompleteForDrag_1() { Place(1); }
    void DoOnCompleteForDrag_2() { Place(2); }
    void Place(int index) {
        const auto item = Items()[static_cast<std::size_t>(index)];
        // A drop on another item's target returns here, before anything is hidden or counted.
        if (!OnTarget(*item, index)) return;
        Hide(item);
        // A short list or an empty entry skips only the reveal: with two covers, item 2 is still
        // hidden and counted.
        if (static_cast<std::size_t>(index) < Covers.size() && Covers[index]) {
            Show(Covers[index]);
            TransformTools::AddWavyScaleTween(Covers[index]->GetTransform());
        }
        LevelHint->Kill(item);
        HandOver(kit::HintButton::IfLive);
        CheckCompletion();
    }
    void CheckCompletion() {
        framework::DebugLine::Log("tag", "_?_");
        IncreaseCounter();
        // Placements bring the counter to 1, 2 and 3 in whichever order the items land; only the
        // value equal to `kItems` completes.
        if (CounterCurrentLevel == kItems) CompleteByTime(1.f);
    }
};

QUIMBLY_REGISTER_LEVEL(SB_16, {.mechanicCount = SB_16::kItems, .animationIndices = {0}});

} // namespace game
