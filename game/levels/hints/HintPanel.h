#pragma once

#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Event.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/UIPanel.h"
#include "game/services/hints/HintType.h"

#include <vector>

namespace game {

class HintManager;

/// The HUD's hint button with the three looks of how the next hint is paid (free, from the
/// owned count, by a rewarded video) and the owned count.
///
/// Over a level: the play screen shows the button; pressing it asks the hint manager for a
/// hint, and the manager hides the button once the hint shows; level steps bring it back
/// (`ShowHintBtn`) while live hints remain; the next-level panel hides it. Retiring the last
/// live hint leaves it visible but unpressable (`DisableHintButton`).
class HintPanel : public UIPanel {
public:
    /// The base panel set-up; the button initialised hidden with `ClickHintButton`; the play
    /// screen shows it and the next-level panel hides it; the hint manager's close, subtract
    /// and text events are followed. All five are dropped when the panel is destroyed.
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// The base show, then `SetHintTypeVisuals`.
    void ShowPanel() override;

    /// Asks the hint manager to decide the hint type (raised to the handler it holds), then
    /// becomes that handler: the first call after start shows nothing new, each later call
    /// shows the type just decided.
    void SetHintTypeVisuals();
    /// `ActivateHintButton` while the running level still has a live hint.
    void ShowHintBtn();
    /// The button component enabled and its object shown, then `SetHintTypeVisuals`.
    void ActivateHintButton();
    /// The button object hidden.
    void DeActivateHintButton();
    /// The button component disabled; the button stays visible.
    void DisableHintButton();
    /// `HintManager::UseHint`.
    void ClickHintButton();
    /// Asks the hint manager to remove one hint when it listens, then refreshes the count.
    void SubtractHint();
    /// The count text = the hint manager's current amount, in decimal.
    void SetHintAmountText();
    void UpdateVisual(HintType type);
    /// Exactly one of the three looks active.
    void SetFree();
    /// Refreshes the count first.
    void SetAmount();
    void SetRewarded();
    /// `SetHintAmountText`, then `SetHintTypeVisuals`; `amount` is not used.
    void AddHint(int amount);
    void PopulateHintVisuals();

    /// The stored "HintAmount" (default 0): the hint count of older versions, which the hint
    /// manager moves into its own count.
    static int HintAmount();
    static void SetHintAmount(int value);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("HintBtn", &HintPanel::HintBtn)
            .Add("HintAmountText", &HintPanel::HintAmountText)
            .Add("FreeGO", &HintPanel::FreeGO)
            .Add("RewardedGO", &HintPanel::RewardedGO)
            .Add("AmountGO", &HintPanel::AmountGO);
    }

    engine::Ref<CustomButton> HintBtn;
    engine::Ref<engine::Text> HintAmountText;
    engine::Ref<engine::SceneObject> FreeGO;
    engine::Ref<engine::SceneObject> RewardedGO;
    engine::Ref<engine::SceneObject> AmountGO;

protected:
    void OnDestroy() override;

private:
    /// Only `active` of the three looks shown.
    void ShowOnly(const engine::Ref<engine::SceneObject>& active);
    /// The root's hint manager; null (with an error) when the scene has none.
    engine::Ref<game::HintManager> Manager() const;

    // Declared before the subscriptions, so the events they refer to outlive them.
    engine::Ref<game::HintManager> hintManager_;
    engine::Ref<game::EventManager> hub_;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
