/*
 * Turns the number of the step in play into one tab's frame, tick, background and name colour.
 * Initialize subscribes the tab and calls LeftOrRightTabUpdated once for the first display; after
 * that the hub's event calls the same method at each step. The resulting state selects the entry
 * of backgroundUIData to show. OnDisable resets the tab and ends both subscriptions, so it needs
 * Initialize again before it follows further steps.
 */
#include "game/features/leftorright/LeftOrRightCategoryTab.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/tools/GenericTools.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LeftOrRightCategoryTab);

void TabUIData::DescribeFields(engine::FieldList<TabUIData>& fields) {
    fields.Add("categoryType", &TabUIData::categoryType).Add("icon", &TabUIData::icon).Add("name", &TabUIData::name);
}

void BackgroundUIData::DescribeFields(engine::FieldList<BackgroundUIData>& fields) {
    fields.Add("state", &BackgroundUIData::state)
        .Add("background", &BackgroundUIData::background)
        .Add("textColor", &BackgroundUIData::textColor);
}

void LeftOrRightCategoryTab::Initialize(int i, int currentStep) {
    _index = i;
    const auto& root = GameManager::Instance;
    if (root && root->EventManager) {
        auto self = Self<LeftOrRightCategoryTab>();
        tabUpdated_ = engine::ScopedSubscription(root->EventManager->OnLeftOrRightTabUpdated,
                                                 [self](int step) {
                                                     // The tab may be gone by the time an update arrives.
                                                     if (self) self->LeftOrRightTabUpdated(step);
                                                 });
    }
    if (root) {
        languageChanged_ = engine::ScopedSubscription(
            root->OnLanguageChanged, WeakAction(*this, &LeftOrRightCategoryTab::LocalizeCategoryName));
    }
    // Steps count from 1 and positions from 0, so position 0 gets category 1. It must be set
    // before the update below, which compares it with the step.
    categoryType_ = static_cast<game::CategoryType>(i + 1);
    LeftOrRightTabUpdated(currentStep);
    // A position without an entry keeps the sprite the image already has.
    if (icon && i >= 0 && i < static_cast<int>(tabUIData.size())) icon->SetSprite(tabUIData[i].icon);
    LocalizeCategoryName();
}

void LeftOrRightCategoryTab::LeftOrRightTabUpdated(int step) {
    // At step 3, tabs 1 and 2 are done and ticked, tab 3 is current and framed, and tab 4 is idle.
    const int category = static_cast<int>(categoryType_);
    EnableSelectedFrame(step == category);
    EnableTickIcon(category < step);
    SetTabState(step == category  ? CategoryTabState::Current
                : category < step ? CategoryTabState::Done
                                  : CategoryTabState::Idle);
    // Must follow SetTabState, since it looks up the state stored there.
    SetBackground();
}

void LeftOrRightCategoryTab::SetTabState(CategoryTabState state) {
    currentTabState_ = state;
    // Only Done recolours the name here; Idle and Current leave the colour alone, and Kill brings
    // the idle colour back.
    if (state == CategoryTabState::Done) SetNameColorOf(CategoryTabState::Done);
}

const BackgroundUIData* LeftOrRightCategoryTab::LookOf(CategoryTabState state) const {
    for (const auto& look : backgroundUIData) {
        if (look.state == state) return &look;
    }
    // Callers take null as no look given for this state and leave the sprite or colour unchanged.
    return nullptr;
}

void LeftOrRightCategoryTab::SetNameColorOf(CategoryTabState state) {
    const auto* look = LookOf(state);
    if (look && categoryName) categoryName->SetColor(look->textColor);
}

void LeftOrRightCategoryTab::SetBackground() {
    const auto* look = LookOf(currentTabState_);
    if (look && background) background->SetSprite(look->background);
}

void LeftOrRightCategoryTab::LocalizeCategoryName() {
    if (!categoryName || _index < 0 || _index >= static_cast<int>(tabUIData.size())) return;
    // A term without a translation is shown as it stands. Also runs on each language change, so it
    // reads the entry afresh from _index.
    categoryName->SetText(LocalizationManagerFV::Translate(tabUIData[_index].name).value_or(tabUIData[_index].name));
}

void LeftOrRightCategoryTab::Kill() {
    // Set first, because SetBackground picks its sprite from this field.
    currentTabState_ = CategoryTabState::Idle;
    EnableTickIcon(false);
    SetBackground();
    SetNameColorOf(CategoryTabState::Idle);
}

void LeftOrRightCategoryTab::EnableSelectedFrame(bool isEnabled) {
    GenericTools::SetActive(selectedFrame, isEnabled);
}

void LeftOrRightCategoryTab::EnableTickIcon(bool isEnabled) {
    GenericTools::SetActive(tick, isEnabled);
}

void LeftOrRightCategoryTab::ScaleUpDown() {
    if (!starParticle) return;
    // Switching it off first restarts a burst still showing.
    starParticle->SetActive(false);
    starParticle->SetActive(true);
}

void LeftOrRightCategoryTab::OnDisable() {
    // The tab goes back to its idle look before it stops listening, so no old tick or done colour
    // is left when it is next enabled.
    Kill();
    tabUpdated_.Disconnect();
    languageChanged_.Disconnect();
}

} // namespace game
