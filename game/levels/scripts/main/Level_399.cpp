// Counted-drag level Level_399: the item on its target brings out a cover to scratch; the
// eraser's completion ends the level.
#include "game/levels/mechanics/erase/Eraser.h"
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_399 final : public CountedDragLevel<Level_399> {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CountedDragLevel::DescribeFields(fields);
        fields.Add("cover", &Level_399::cover).Add("eraser", &Level_399::eraser);
    }

    enum Part { BringOutCover };

    /// The share of the cover to erase, and the eraser's completion delay and animation.
    static constexpr float kShare = 0.7f;
    static constexpr float kEraserDelay = 1.f;
    static constexpr int kEraserAnimation = 1;

    static constexpr CountedRow kRow{.items = 1, .slots = 1,
      .each = {kit::Guard, kit::Sw(1), kit::Later(kit::D(1), 2), kit::Sw(2), kit::OwnPart(BringOutCover), kit::Hide, kit::Kill, kit::HintBtn}};

    /// The drag, then the eraser.
    static LevelScriptNeeds Needs() {
        auto needs = CountedDragLevel::Needs();
        ++needs.mechanicCount;
        return needs;
    }

    engine::Ref<engine::SpriteRenderer> cover;
    engine::Ref<game::Eraser> eraser;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        CountedDragKitLevel::InitializeMechanics(gameManager);
        if (!eraser) return;
        eraser->InitializeForEraser(gameManager, kShare, cover, kEraserDelay,
                                    Bind(&Level_399::DoOnCompleteForEraser), kEraserAnimation);
        Mechanics.push_back(eraser);
        Hide(eraser);
    }
    void OwnPart(int, const engine::Ref<game::Drag>&, int) override {
        Show(cover);
        Show(eraser);
    }

private:
    void DoOnCompleteForEraser() { Sw(2); }
};

QUIMBLY_REGISTER_LEVEL(Level_399, (Level_399::Needs()));

} // namespace game
