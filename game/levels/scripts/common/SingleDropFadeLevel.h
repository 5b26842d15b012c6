#pragma once

#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <vector>

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace game {

/// How a single-drop fade level finishes beyond the shared drop.
struct SingleDropFadeRow {
    /// Every cue plays once the sprites start fading.
    bool playsAllCues = false;
};

/// The asset fields and the drop of the single-drop fade levels: one item in counter mode,
/// left where the asset put it; dropped on its target it goes, `Skeleton_0` switches to its
/// success animation 1, the sprites fade away and the level completes after 1 s.
class SingleDropFadeFields : public KitLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("Drag_0", &SingleDropFadeFields::Drag_0)
            .Add("SpriteRenderers", &SingleDropFadeFields::SpriteRenderers);
    }

    static constexpr float kSpriteFadeSeconds = 0.25f;
    static constexpr float kCompleteAfterSeconds = 1.f;
    static constexpr int kSuccessAnimation = 1;

    engine::Ref<game::Drag> Drag_0;
    std::vector<engine::Ref<engine::SpriteRenderer>> SpriteRenderers;

protected:
    void Wire(const engine::Ref<game::GameManager>& gameManager, const SingleDropFadeRow& row);

private:
    void DoOnCompleteForDrag_0(const SingleDropFadeRow& row);
};

/// The single-drop fade family. `Self` declares `static constexpr SingleDropFadeRow kRow`.
template <class Self> class SingleDropFadeLevel : public SingleDropFadeFields {
public:
    static LevelScriptNeeds Needs() {
        return {.mechanicCount = 1, .animationIndices = {0, kSuccessAnimation}};
    }

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(gameManager, Self::kRow);
    }
};

} // namespace game
