// Bespoke drag level Level_629: the item starts in its zone; the first moment it leaves the
// zone, even before the release, it plays animation 1, fades out, stays where it is and the
// level completes after 1 s. The decoys, hinted after it, only bounce back.
#include "game/levels/scripts/common/BespokeDragLevel.h"

namespace game {

class Level_629 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("drag", &Level_629::drag).Add("uiDrags", &Level_629::uiDrags);
    }

    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<game::Drag> drag;
    Drags uiDrags;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        drag->InitializeForFake(gameManager, {}, Bind(&Level_629::LeftZone), -1);
        Mechanics.push_back(drag);
        for (const auto& decoy : uiDrags) {
            decoy->InitializeForFake(gameManager, {}, {}, -1);
            Mechanics.push_back(decoy);
        }
    }

private:
    void LeftZone() {
        CompleteByTime(1.f);
        Sw(1);
        FadeOut(drag->MechanicExtras->itemSprite, kFadeSeconds);
        drag->Disable();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_629, {.mechanicCount = 3, .animationIndices = {0, 1}});

} // namespace game
