// Code level Level_583: the code is the first four buttons in list order. A correct press marks
// its button and prompts "LV_583_2"; a wrong one clears every mark and prompts "LV_583" again.
// The fourth correct press opens the vault and completes with the final animation's length.
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/log/DebugLine.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

#include <string>
#include <vector>

namespace game {

class Level_583 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("taps", &Level_583::taps)
            .Add("sprites", &Level_583::sprites)
            .Add("vault", &Level_583::vault)
            .Add("finalSkeleton", &Level_583::finalSkeleton);
    }

    /// Buttons in the code.
    static constexpr std::size_t kCodeLength = 4;

    Taps taps;
    std::vector<engine::Ref<engine::SceneObject>> sprites;
    engine::Ref<engine::SceneObject> vault;
    engine::Ref<engine::Skeleton> finalSkeleton;
    std::vector<int> tappedButtons;
    std::string promptKey1 = "LV_583";
    std::string promptKey2 = "LV_583_2";

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        WireEach(taps, gameManager, &Level_583::TapFunction);
        Register(taps);
    }

private:
    void TapFunction(std::size_t k) {
        framework::DebugLine::Log("button number", k);
        if (k != tappedButtons.size()) {
            ShowPrompt(promptKey1);
            tappedButtons.clear();
            for (const auto& sprite : sprites) ShowMark(sprite, false);
            return;
        }
        ShowPrompt(promptKey2);
        tappedButtons.push_back(static_cast<int>(k));
        LevelHint->Kill(taps[k]);
        if (k < sprites.size()) ShowMark(sprites[k], true);
        if (tappedButtons.size() < kCodeLength) {
            HandOver(kit::HintButton::IfLive);
            return;
        }
        Hide(vault);
        Show(finalSkeleton);
        CompleteByTime(SkeletonTools::Duration(finalSkeleton, 0));
    }
    void ShowMark(const engine::Ref<engine::SceneObject>& sprite, bool shown) {
        if (!sprite || sprite->GetTransform()->ChildCount() == 0) return;
        const auto mark = sprite->GetTransform()->GetChild(0);
        if (shown) {
            Show(mark);
        } else {
            Hide(mark);
        }
    }
};

QUIMBLY_REGISTER_LEVEL(Level_583, {.mechanicCount = 6, .animationIndices = {0}});

} // namespace game
