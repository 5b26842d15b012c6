// Decoy-only level Level_610: the eraser shows only while the dragged tool touches a target;
// erasing the cover completes the level without switching its animation.
#include "engine/log/EngineLog.h"
#include "engine/object/Transform.h"
#include "game/levels/scripts/common/EraserToolLevel.h"

namespace game {

class Level_610 final : public EraserToolLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DescribeToolFields(fields, "eraser", "cover");
    }

protected:
    void SetUpEraser(const engine::Ref<game::GameManager>& gameManager,
                     const engine::Ref<game::Eraser>& eraser,
                     const engine::Ref<engine::SpriteRenderer>& cover) override {
        // This mode stores the delay and the animation without using them.
        if (!eraser) return;
        eraser->InitializeForEraserPart(gameManager, kShare, cover, kCompletionSeconds,
                                        Bind(&Level_610::DoOnCompleteAdditional), kUnusedAnim);
    }
    ToolExit OnToolExit() const override { return ToolExit::HidesEraser; }
    void AfterTool() override {
        if (drag) dragFirstPosition = drag->GetTransform()->Position();
    }

private:
    static constexpr float kShare = 0.85f;
    static constexpr float kCompletionSeconds = 1.f;
    static constexpr int kUnusedAnim = 1;

    void DoOnCompleteAdditional() {
        engine::EngineLog::Log("Complete by time");
        if (drag) drag->GetTransform()->SetPosition(dragFirstPosition);
        CompleteByTime(kCompletionSeconds);
    }

    /// The tool's world position at the start.
    engine::Vector3 dragFirstPosition{};
};

QUIMBLY_REGISTER_LEVEL(Level_610, (LevelScriptNeeds{.mechanicCount = 1, .animationIndices = {0}}));

} // namespace game
