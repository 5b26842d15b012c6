#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/sprites/Sprite.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/features/leftorright/LeftOrRightSelectionContainer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// A tab's step: still ahead, being chosen, or chosen. `Completing` is never entered.
enum class CategoryTabState : std::int32_t { Idle = 0, Current = 1, Completing = 2, Done = 3 };

/// The look of one tab position.
struct TabUIData {
    /// Not read: a tab's category follows its position.
    game::CategoryType categoryType = game::CategoryType::Default;
    engine::Sprite icon;
    /// Localization term of the category's name.
    std::string name;

    static void DescribeFields(engine::FieldList<TabUIData>& fields);
};

/// The look of one tab state.
struct BackgroundUIData {
    CategoryTabState state = CategoryTabState::Idle;
    engine::Sprite background;
    engine::Color textColor;

    static void DescribeFields(engine::FieldList<BackgroundUIData>& fields);
};

/// One tab of the left-or-right panel's row: tab n (1-based) shows step n as ahead, current or
/// done, following the hub's tab updates.
class LeftOrRightCategoryTab : public CustomBehaviour {
public:
    /// Binds the tab to position `i`, subscribes it and shows it for `currentStep`.
    void Initialize(int i, int currentStep);
    /// `step` is the step now in play: this tab is current at it, done before it.
    void LeftOrRightTabUpdated(int step);
    void SetTabState(CategoryTabState state);
    void SetBackground();
    void LocalizeCategoryName();
    /// Back to `Idle` without a tick.
    void Kill();
    void EnableSelectedFrame(bool isEnabled);
    void EnableTickIcon(bool isEnabled);
    /// Plays the star effect.
    void ScaleUpDown();

    CategoryTabState CurrentTabState() const { return currentTabState_; }
    game::CategoryType CategoryType() const { return categoryType_; }
    int Index() const { return _index; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("starParticle", &LeftOrRightCategoryTab::starParticle)
            .Add("tabUIData", &LeftOrRightCategoryTab::tabUIData)
            .Add("backgroundUIData", &LeftOrRightCategoryTab::backgroundUIData)
            .Add("background", &LeftOrRightCategoryTab::background)
            .Add("selectedFrame", &LeftOrRightCategoryTab::selectedFrame)
            .Add("icon", &LeftOrRightCategoryTab::icon)
            .Add("tick", &LeftOrRightCategoryTab::tick)
            .Add("categoryName", &LeftOrRightCategoryTab::categoryName);
    }

    /// Played (switched on) when the chosen icon lands on the tab.
    engine::Ref<engine::SceneObject> starParticle;
    /// One entry per tab position; the tab reads entry `_index`.
    std::vector<TabUIData> tabUIData;
    std::vector<BackgroundUIData> backgroundUIData;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> selectedFrame;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> tick;
    engine::Ref<engine::Text> categoryName;

protected:
    void OnDisable() override;

private:
    /// The first entry for `state`, or null.
    const BackgroundUIData* LookOf(CategoryTabState state) const;
    void SetNameColorOf(CategoryTabState state);

    CategoryTabState currentTabState_ = CategoryTabState::Idle;
    game::CategoryType categoryType_ = game::CategoryType::Default;
    int _index = 0;
    engine::ScopedSubscription tabUpdated_;
    engine::ScopedSubscription languageChanged_;
};

} // namespace game
