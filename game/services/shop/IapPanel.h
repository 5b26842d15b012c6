#pragma once

#include "engine/routine/Routine.h"
#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"
#include "game/services/iap/IAPType.h"
#include "services/purchases/PurchaseInfo.h"

#include <vector>

namespace game {

class CustomButton;
class IAPManager;
class IapItem;

/// The shop: one item per thing on sale, a restore and a close button. Items bought are marked
/// with a tick from the player's ownership, redrawn on show, after purchases and restores, and
/// unmarked only by an expiry.
class IapPanel : public UIPanel {
public:
    /// Follows expiries and purchases, binds the two buttons, initialises the items and marks
    /// what is owned.
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Shows the panel over a hidden draw camera, with the marks and the subscription item
    /// brought up to date.
    void ShowPanel() override;
    void HidePanel() override;

    /// Marks the items of the first owned of the ultra pack, super-no-ads, no-ads and the
    /// subscription.
    void UpdateVisuals();
    /// Marks every item listed by the `mainType` item, then the no-ads check.
    void UpdateVisualsProcess(IAPType mainType);
    /// The subscription item shows only while the subscription is offered and not owned.
    void CheckSubscriptionActivation();
    engine::Ref<game::IapItem> GetRequiredIapItemByType(IAPType type) const;
    /// Redraws after a purchase reported through an item.
    void PurchaseInfoCallback(const services::PurchaseInfo& info);
    void PurchaseSuccess(const services::PurchaseInfo& info, bool notifyUser, bool isRenewal);
    /// After an expiry: the no-ads item's price comes back once no no-ads source is owned.
    void TryExpire();
    /// The IAP manager's redraw after a restore.
    void RestoreVisualCallbacks() { UpdateVisuals(); }
    void ClickRestoreButton();
    /// Announces the completed purchase, then hides the panel a second later.
    void PerformAfterPurchaseComplete();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("iapItems", &IapPanel::iapItems)
            .Add("restoreButton", &IapPanel::restoreButton)
            .Add("closeButton", &IapPanel::closeButton);
    }

    std::vector<engine::Ref<game::IapItem>> iapItems;
    engine::Ref<game::CustomButton> restoreButton;
    engine::Ref<game::CustomButton> closeButton;

protected:
    void OnDestroy() override;

private:
    engine::Ref<game::IAPManager> Iap();
    void SetDrawCameraEnabled(bool enabled);
    engine::Routine HideAfterPurchase();

    engine::Ref<game::IAPManager> iapManager_;
    engine::ScopedSubscription expired_;
    engine::ScopedSubscription purchased_;
};

} // namespace game
