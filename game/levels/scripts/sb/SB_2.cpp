// Sandbox drag level SB_2: the picture is hidden from the first frames; one item dropped on
// its target hides itself, shows the picture, fades the sprites away and completes after 2 s.
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/levels/LevelHint.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <vector>

namespace game {

class SB_2 final : public KitLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("Drag_0", &SB_2::Drag_0).Add("SpriteRenderers", &SB_2::SpriteRenderers);
    }

    /// The picture hides this long after the opening.
    static constexpr float kHideAfterSeconds = 0.05f;
    static constexpr float kSpriteFadeSeconds = 0.25f;

    engine::Ref<game::Drag> Drag_0;
    std::vector<engine::Ref<engine::SpriteRenderer>> SpriteRenderers;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Drag_0->InitializeForCounter(gameManager, Bind(&SB_2::DoOnCompleteForDrag_0), -1);
        Mechanics.push_back(Drag_0);
    }
    void Setup() override { StartRoutine(HidePicture()); }

private:
    engine::Routine HidePicture() {
        co_await engine::WaitSeconds(kHideAfterSeconds);
        Hide(Skeleton_0);
    }
    void DoOnCompleteForDrag_0() {
        if (!Guard(*Drag_0)) return;
        Hide(Drag_0);
        Show(Skeleton_0);
        LevelHint->KillAll();
        HandOver(kit::HintButton::IfLive);
        for (const auto& sprite : SpriteRenderers) {
            engine::Tween::Fade(sprite, &engine::SpriteRenderer::GetColor,
                                &engine::SpriteRenderer::SetColor, 0.f, kSpriteFadeSeconds);
        }
        CompleteByTime(2.f);
    }
};

QUIMBLY_REGISTER_LEVEL(SB_2, {.mechanicCount = 1, .animationIndices = {0}});

} // namespace game
