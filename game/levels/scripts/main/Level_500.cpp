// Touch-target level Level_500: one item touches five nails, each shown at its first touch;
// the fifth completes the level, even while the item is held.
#include "engine/physics/Collider.h"
#include "game/levels/scripts/common/TouchTargetLevel.h"

#include <string>
#include <vector>

namespace game {

class Level_500 final : public KitLevel {
public:
    static constexpr int kNails = 5;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("Drag_0", &Level_500::Drag_0).Add("nailSprites", &Level_500::nailSprites);
    }

    engine::Ref<game::Drag> Drag_0;
    /// Entry k shows when the target named "PassiveTrigger_"k is touched.
    std::vector<engine::Ref<engine::SceneObject>> nailSprites;

protected:
    int SlotCount() const override { return 1; }

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Drag_0->InitializeForTriggerEnter(gameManager, Bind(&Level_500::DoOnCompleteForDrag_0), -1);
        Mechanics.push_back(Drag_0);
    }

private:
    /// Runs at every touch and every release; only a touch of a target counts.
    void DoOnCompleteForDrag_0() {
        if (!Guard(*Drag_0)) return;
        IncreaseCounter();
        CheckAndOpenNailSprite();
        HandOver(kit::HintButton::IfLive);
    }

    void CheckAndOpenNailSprite() {
        const auto nail = Drag_0->MechanicExtras->PassiveTrigger;
        const std::string& name = nail->GetSceneObject()->Name();
        for (int k = 0; k < kNails; ++k) {
            if (name == "PassiveTrigger_" + std::to_string(k)) {
                if (k < static_cast<int>(nailSprites.size())) Show(nailSprites[k]);
                break;
            }
        }
        // Spent: the nail never reports again, and the release that may follow finds no target.
        nail->SetEnabled(false);
        if (CounterCurrentLevel >= kNails) {
            CompleteByTime(Seconds(kit::D(1)));
            Hide(Drag_0);
        }
    }
};

QUIMBLY_REGISTER_LEVEL(Level_500, (kit::SingleMechanicNeeds(kit::D(1), {}, {})));

} // namespace game
