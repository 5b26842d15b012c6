// Two-part scratch level Level_181: two covers, each with its own part eraser; the level counts
// the erased covers itself and completes on the second, whichever goes first.
#include "engine/log/EngineLog.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/LevelHint.h"
#include "game/levels/mechanics/erase/Eraser.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <string>

namespace game {

class Level_181 final : public KitLevel {
public:
    static constexpr float kShare = 0.75f;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("Eraser1", &Level_181::Eraser1)
            .Add("Eraser2", &Level_181::Eraser2)
            .Add("Cover1", &Level_181::Cover1)
            .Add("Cover2", &Level_181::Cover2);
    }

    engine::Ref<game::Eraser> Eraser1;
    engine::Ref<game::Eraser> Eraser2;
    engine::Ref<engine::SpriteRenderer> Cover1;
    engine::Ref<engine::SpriteRenderer> Cover2;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        const float delay = Seconds(kit::D(1));
        const Action checkForComplete = Bind(&Level_181::CheckForComplete);
        Eraser1->InitializeForEraserPart(gameManager, kShare, Cover1, delay, checkForComplete, 1);
        Eraser2->InitializeForEraserPart(gameManager, kShare, Cover2, delay, checkForComplete, 1);
        Mechanics.push_back(Eraser1);
        Mechanics.push_back(Eraser2);
    }

private:
    /// One cover is erased. The first one, either of them, retires `Eraser1`'s hint and offers
    /// the hint button; the second completes the level after the duration of animation 0.
    void CheckForComplete() {
        engine::EngineLog::Log("erasedArea " + std::to_string(erasedArea));
        switch (TakeStep(erasedArea)) {
        case 0:
            Retire(Eraser1, kit::RetireBy::None);
            HandOver(kit::HintButton::Always);
            break;
        case 1:
            Sw(1);
            CompleteByTime(Seconds(kit::D(0)));
            LevelHint->KillAll();
            All();
            break;
        default:
            break;
        }
    }

    /// Covers erased so far.
    int erasedArea = 0;
};

QUIMBLY_REGISTER_LEVEL(Level_181, {.mechanicCount = 2, .animationIndices = {0, 1}});

} // namespace game
