// Choice level Level_503: nine cards, `tap5` the right one; a wrong card turns face up, the
// right one plays animation 1, then 2, completing with 1's length.
#include "engine/object/SceneObject.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

// Splits nine taps into one right card and eight wrong ones, each group with its own callback. A
// wrong tap swaps that card's two sprites and may happen any number of times, as nothing here
// counts it; `tap5` alone starts the animations and the completion.
class Level_503 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap1", &Level_503::tap1)
            .Add("tap2", &Level_503::tap2)
            .Add("tap3", &Level_503::tap3)
            .Add("tap4", &Level_503::tap4)
            .Add("tap5", &Level_503::tap5)
            .Add("tap6", &Level_503::tap6)
            .Add("tap7", &Level_503::tap7)
            .Add("tap8", &Level_503::tap8)
            .Add("tap9", &Level_503::tap9)
            .Add("backSprites", &Level_503::backSprites)
            .Add("frontSprites", &Level_503::frontSprites);
    }

    engine::Ref<game::Tap> tap1;
    engine::Ref<game::Tap> tap2;
    engine::Ref<game::Tap> tap3;
    engine::Ref<game::Tap> tap4;
    engine::Ref<game::Tap> tap5;
    engine::Ref<game::Tap> tap6;
    engine::Ref<game::Tap> tap7;
    engine::Ref<game::Tap> tap8;
    engine::Ref<game::Tap> tap9;
    // Both sprite lists follow the order of `WrongCards()`, not the tap numbers: `tap4` uses entry
    // 3, but `tap6` uses entry 4 because `tap5` is skipped.
    std::vector<engine::Ref<engine::SceneObject>> backSprites;
    std::vector<engine::Ref<engine::SceneObject>> frontSprites;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(tap5, gameManager, Bind(&Level_503::OnComplete));
        WireEach(WrongCards(), gameManager, &Level_503::CheckForComplete);
        // Just the right card joins `Mechanics`, in step with `mechanicCount = 1` in the
        // registration; the wrong cards are wired but not listed.
        Mechanics.push_back(tap5);
    }

private:
    /// Wrong card `i` turns face up.
    void CheckForComplete(std::size_t i) {
        // Each list is checked by itself, so a short one skips its half of the swap.
        if (i < backSprites.size()) Hide(backSprites[i]);
        if (i < frontSprites.size()) Show(frontSprites[i]);
    }
    void OnComplete() {
        Sw(1);
        Next();
        Done(kit::D(1));
    }
    Taps WrongCards() const { return {tap1, tap2, tap3, tap4, tap6, tap7, tap8, tap9}; }
};

QUIMBLY_REGISTER_LEVEL(Level_503, {.mechanicCount = 1, .animationIndices = {0, 1, 2}});

} // namespace game
