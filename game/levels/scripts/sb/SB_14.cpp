// Sandbox tap level SB_14: a set of taps, each pressed once, each playing its item's animation
// in front of the picture; the first tap's item also takes the lips' place. The last press
// completes after 5 s and switches to animation 4 a second later.
#include "engine/object/SceneObject.h"
#include "engine/skeleton/MeshRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/LevelHint.h"
#include "game/levels/scripts/common/TapSetLevel.h"

namespace game {

class SB_14 final : public TapSetLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        TapSetLevel::DescribeFields(fields);
        fields.Add("Items", &SB_14::Items).Add("Lips", &SB_14::Lips);
    }

    static constexpr int kTaps = 3;
    /// A played item draws in front of the picture.
    static constexpr int kPlayedItemOrder = 6;

    std::vector<engine::Ref<engine::Skeleton>> Items;
    std::vector<engine::Ref<engine::SceneObject>> Lips;

protected:
    bool CountsPresses() const override { return true; }

    void ClickTap(std::size_t i) override {
        const auto item = i < Items.size() ? Items[i] : engine::Ref<engine::Skeleton>();
        SkeletonTools::Play(item);
        LevelHint->Kill(Taps[i]);
        HandOver(kit::HintButton::IfLive);
        CountAndCheck();
        if (i == 0) {
            Show(item);
            for (const auto& lip : Lips) Hide(lip);
        }
        if (item) MeshOf(item)->SetSortingOrder(kPlayedItemOrder);
        Taps[i]->Disable();
    }
    /// The renderer `item` draws its mesh with; one at order 0 is added when it has none.
    static engine::Ref<engine::MeshRenderer> MeshOf(const engine::Ref<engine::Skeleton>& item) {
        if (auto mesh = item->GetComponent<engine::MeshRenderer>()) return mesh;
        return item->GetSceneObject()->AddComponent<engine::MeshRenderer>();
    }
    void Complete() override {
        Done(kit::Sec(5));
        Cue(0);
        SwD(4, kit::Sec(1));
        LevelHint->KillAll();
    }
};

QUIMBLY_REGISTER_LEVEL(SB_14, {.mechanicCount = SB_14::kTaps,
                               .animationIndices = {0, 4},
                               .cueIndices = {0}});

} // namespace game
