// Bespoke drag level Level_609: four deliveries to any target; each hides its item and shows
// the next money picture; the fourth plays animation 1, hides the hand and completes after 1 s.
#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/scripts/common/BespokeDragLevel.h"

namespace game {

// Counts deliveries with one callback per item, bound to the item's index in drags.
// CheckAndComplete ignores an item that fails Guard; otherwise it hides the item, updates the
// picture and advances counter. Up to the third delivery it then moves the hint on, while the
// fourth takes the finishing branch.
class Level_609 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("drags", &Level_609::drags)
            .Add("moneySprites", &Level_609::moneySprites)
            .Add("moneySpriteRenderer", &Level_609::moneySpriteRenderer)
            .Add("hand", &Level_609::hand);
    }

    static constexpr int kDeliveries = 4;

    Drags drags;
    std::vector<engine::Sprite> moneySprites;
    engine::Ref<engine::SpriteRenderer> moneySpriteRenderer;
    engine::Ref<engine::SceneObject> hand;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        for (std::size_t i = 0; i < drags.size(); ++i) {
            drags[i]->InitializeForCounter(gameManager, BindIndex(&Level_609::CheckAndComplete, i),
                                           -1);
            Mechanics.push_back(drags[i]);
        }
    }

private:
    void CheckAndComplete(std::size_t index) {
        const auto& item = drags[index];
        if (!Guard(*item)) return;
        Hide(item);
        // Read before the increment, counter is the picture index: the first delivery shows
        // moneySprites[0], the fourth moneySprites[3]. If the list is shorter, the last picture
        // set stays.
        if (static_cast<std::size_t>(counter) < moneySprites.size()) {
            moneySpriteRenderer->SetSprite(moneySprites[static_cast<std::size_t>(counter)]);
        }
        if (++counter == kDeliveries) {
            CompleteByTime(1.f);
            Sw(1);
            Hide(hand);
            return;
        }
        // The fourth delivery has already returned, so the hint is handed over just while items
        // are still needed.
        LevelHint->Kill(item);
        HandOver(kit::HintButton::IfLive);
    }

    int counter = 0;
};

QUIMBLY_REGISTER_LEVEL(Level_609, {.mechanicCount = 4, .animationIndices = {0, 1}});

} // namespace game
