// Bespoke drag level Level_588, a clearing puzzle: an item released clear of every zone stays
// there, done; one released on a zone jumps back to its start. With no item left on a zone the
// level plays animation 1, then 2, and completes after animation 1.
#include "game/levels/scripts/common/BespokeDragLevel.h"

#include <algorithm>

namespace game {

class Level_588 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("drags", &Level_588::drags);
    }

    Drags drags;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        for (std::size_t i = 0; i < drags.size(); ++i) {
            drags[i]->InitializeForFreeUsage(gameManager,
                                             BindIndex(&Level_588::CheckForComplete, i), false, -1);
            // Without the lift the item follows the finger from where it was grabbed.
            drags[i]->SetDraggingParams(false, true);
        }
        Mechanics.insert(Mechanics.end(), drags.begin(), drags.end());
    }

private:
    void CheckForComplete(std::size_t index) {
        const auto& item = drags[index];
        if (Guard(*item)) {
            ToStart(*item);
            return;
        }
        item->Disable();
        LevelHint->Kill(item);
        if (std::any_of(drags.begin(), drags.end(),
                        [](const auto& each) { return Guard(*each); })) {
            HandOver(kit::HintButton::IfLive);
            return;
        }
        Sw(1);
        Next();
        CompleteByTime(Seconds(kit::D(1)));
    }
};

QUIMBLY_REGISTER_LEVEL(Level_588, {.mechanicCount = 3, .animationIndices = {0, 1, 2}});

} // namespace game
