// Bespoke drag level Level_593: the real item in the third of three bottom slots beside two
// decoys; every item is drawn at double size while held. On its target the real item plays
// animation 1, hides and plays every cue; the level completes after animation 1.
#include "game/levels/scripts/common/BespokeDragLevel.h"

namespace game {

class Level_593 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("Drag0", &Level_593::Drag0)
            .Add("Drag1", &Level_593::Drag1)
            .Add("Drag2", &Level_593::Drag2);
    }

    static constexpr float kHeldScale = 2.f;

    engine::Ref<game::Drag> Drag0;
    engine::Ref<game::Drag> Drag1;
    engine::Ref<game::Drag> Drag2;

protected:
    int SlotCount() const override { return 3; }
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Drag0->InitializeForDefault(gameManager, Bind(&Level_593::DoOnCompleteAdditional), 2,
                                    Seconds(kit::D(1)));
        Drag1->InitializeForFake(gameManager, {}, {}, 0);
        Drag2->InitializeForFake(gameManager, {}, {}, 1);
        for (const auto& item : {Drag0, Drag1, Drag2}) ScaleWhileHeld(item, kHeldScale);
        Mechanics.push_back(Drag0);
    }

private:
    void DoOnCompleteAdditional() {
        if (!Guard(*Drag0)) return;
        Hide(Drag0);
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_593, {.mechanicCount = 1, .animationIndices = {0, 1}});

} // namespace game
