// Choice level Level_600: each item has a tap inside and one outside its cap; inside plays the
// item's animation 1 + 2i, outside removes the cap, plays 2 + 2i and locks the item. Only
// item 1's outside tap, or `hintTap` standing for it, completes after a second.
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

#include <string>

namespace game {

// Routes three kinds of tap to two handlers by item index. An inside tap plays an item's first
// animation and can be repeated; an outside tap plays the second, takes off the cap and disables
// both of the item's taps, so a wrong choice is locked while the other items stay in play. hintTap
// shares the right item's handler, and since either route disables both, the level is completed
// from one of them only.
class Level_600 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("hintTap", &Level_600::hintTap)
            .Add("tapsInside", &Level_600::tapsInside)
            .Add("tapsOutside", &Level_600::tapsOutside)
            .Add("skeletons", &Level_600::skeletons)
            .Add("capSprites", &Level_600::capSprites);
    }

    /// The item whose outside tap solves the level.
    static constexpr std::size_t kRightItem = 1;

    engine::Ref<game::Tap> hintTap;
    std::vector<engine::Ref<game::Tap>> tapsInside;
    std::vector<engine::Ref<game::Tap>> tapsOutside;
    std::vector<engine::Ref<engine::Skeleton>> skeletons;
    std::vector<engine::Ref<engine::SpriteRenderer>> capSprites;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        WireEach(tapsInside, gameManager, &Level_600::TapInside);
        WireEach(tapsOutside, gameManager, &Level_600::TapOutside);
        // hintTap calls TapOutside with item 1, so it logs, plays and locks just as that item's
        // own outside tap does.
        Wire(hintTap, gameManager,
             WeakAction(*this, [](Level_600& level) { level.TapOutside(kRightItem); }));
        Mechanics.push_back(hintTap);
    }

private:
    // An item owns two animations in a row: item 0 has 1 and 2, item 1 has 3 and 4, item 2 has 5
    // and 6. This gives the first, and the outside handler adds 1.
    static int AnimationOf(std::size_t item) { return 1 + 2 * static_cast<int>(item); }

    void TapInside(std::size_t i) {
        // An item without a skeleton entry is ignored.
        if (i < skeletons.size()) CheckForComplete_TapInside(skeletons[i], AnimationOf(i));
    }
    void TapOutside(std::size_t i) {
        if (i >= skeletons.size() || i >= tapsInside.size() || i >= capSprites.size()) return;
        CheckForComplete_TapOutside(skeletons[i], tapsInside[i], tapsOutside[i], capSprites[i],
                                    AnimationOf(i));
    }
    void CheckForComplete_TapInside(const engine::Ref<engine::Skeleton>& skeleton, int k) {
        Show(skeleton);
        SkeletonTools::Switch(skeleton, k, false);
    }
    void CheckForComplete_TapOutside(const engine::Ref<engine::Skeleton>& skeleton,
                                     const engine::Ref<game::Tap>& tapInside,
                                     const engine::Ref<game::Tap>& tapOutside,
                                     const engine::Ref<engine::SpriteRenderer>& capSprite, int k) {
        engine::EngineLog::Log(NameOf(skeleton) + " " + NameOf(tapInside) + " " +
                               NameOf(tapOutside) + " " + NameOf(capSprite) + " " +
                               std::to_string(k));
        Show(skeleton);
        SkeletonTools::Switch(skeleton, k + 1, false);
        if (capSprite) capSprite->SetEnabled(false);
        if (tapInside) tapInside->Disable();
        if (tapOutside) tapOutside->Disable();
        // k identifies the item here: item 1 gives 3, so item 0 with 1 or item 2 with 5 does not
        // complete the level.
        if (k == AnimationOf(kRightItem)) {
            hintTap->Disable();
            CompleteByTime(1.f);
        }
    }
    // A null reference gives "none", so the log line also works for an item whose cap or tap is
    // unset.
    static std::string NameOf(const engine::Ref<engine::Component>& component) {
        return component ? component->GetSceneObject()->Name() : std::string("none");
    }
};

QUIMBLY_REGISTER_LEVEL(Level_600, {.mechanicCount = 1, .animationIndices = {0}});

} // namespace game
