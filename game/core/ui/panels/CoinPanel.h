#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/panels/AmountDisplay.h"

#include <vector>

namespace game {

/// The coin counter. The balance lives in the stored preference "DIAMOND_AMOUNT_NAME" (150 on
/// a fresh install); every change is published through `OnPublishAmount`.
///
/// `AddAmount` animates a change: the adding text, the flying coins and the counter run at
/// once, and the balance is stored only when the counter's 1.25 s display ends.
class CoinPanel : public UIPanel {
public:
    static constexpr const char* kCoinAmountKey = "DIAMOND_AMOUNT_NAME";
    static constexpr int kDefaultCoinAmount = 150;

    /// The panel initialisation, the amount display's initialisation, the adding text hidden.
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;

    /// The stored balance, read at every access.
    static int CoinAmount();
    static void SetCoinAmount(int amount);
    /// 75 coins or more.
    static bool IsAmountEnough() { return CoinAmount() > 74; }

    /// In order: the adding text (with `withAddingText`), the flying coins from
    /// `startPosition` (world space; with `withFlyingIcon` and a positive amount), the counter
    /// from the balance to the balance plus `amount`, `AddDirectly(amount)` after
    /// `_AmountDisplayAnimDuration`, and interface sound 0 for a positive amount.
    void AddAmount(int amount, bool withAddingText, bool withFlyingIcon,
                   engine::Vector3 startPosition);
    /// Stores the balance plus `amount` and publishes the new balance.
    void AddDirectly(int amount);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("amountDisplay", &CoinPanel::amountDisplay)
            .Add("addingText", &CoinPanel::addingText)
            .Add("Icon", &CoinPanel::Icon)
            .Add("goingCoins", &CoinPanel::goingCoins)
            .Add("_AmountDisplayAnimDuration", &CoinPanel::_AmountDisplayAnimDuration);
    }

    engine::Ref<AmountDisplay> amountDisplay;
    engine::Ref<engine::Text> addingText;
    /// The coin icon the flying coins head for.
    engine::Ref<engine::Transform> Icon;
    /// At least five coins.
    std::vector<engine::Ref<engine::SceneObject>> goingCoins;
    /// Seconds.
    float _AmountDisplayAnimDuration = 1.25f;
    /// The new balance after every change, and the stored one when the panel starts.
    engine::Event<int> OnPublishAmount;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    /// Grey minus amount moving down from the counter, or yellow plus amount rising to it,
    /// over 1 s; the text hides when its move ends.
    void AnimateAddingText(int amount);
    /// The counter's text counts to the new balance over `_AmountDisplayAnimDuration`.
    void AnimateCounter(int amount);
    /// Five coins, one every 0.1 s, from `startPosition` to the icon.
    engine::Routine FlyCoins(engine::Vector3 startPosition);
};

} // namespace game
