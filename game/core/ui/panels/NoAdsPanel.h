#pragma once

#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"
#include "services/purchases/Tradwin.h"

#include <functional>

namespace game {

class CustomButton;
class IAPManager;
class LocalizationPinned;

/// The no-ads purchase button. It stays away while any no-ads product (no-ads, super-no-ads,
/// ultra pack) or the subscription is owned, hides when the IAP manager reports a no-ads
/// product owned or the subscription or no-ads product is bought, and shows again when a
/// product expires.
class NoAdsPanel : public UIPanel {
public:
    using NoAdsPurchaseNoAdsDelegate = std::function<void()>;

    /// The panel initialisation, the button wired to `PurchaseNoAds`, its text pinned to
    /// "NO_ADS", and the IAP manager's and purchase module's events subscribed (removed when
    /// destroyed).
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Nothing while any of the four products is owned; otherwise the base show.
    void ShowPanel() override;
    /// Hides the panel when the subscription or the no-ads product was bought.
    void PurchaseSuccess(const services::PurchaseInfo& purchaseInfo, bool notifyUser,
                         bool isRenewal);
    /// Reports the click, then asks the purchase module for the no-ads product.
    void PurchaseNoAds();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("PurchaseNoAdsBtn", &NoAdsPanel::PurchaseNoAdsBtn)
            .Add("NoAds_LocalizationPinned", &NoAdsPanel::NoAds_LocalizationPinned);
    }

    /// `PurchaseNoAds` once initialised; the level-complete panel's no-ads button calls it.
    NoAdsPurchaseNoAdsDelegate PurchaseNoAdsDel;
    engine::Ref<CustomButton> PurchaseNoAdsBtn;
    engine::Ref<LocalizationPinned> NoAds_LocalizationPinned;

protected:
    /// The purchase button active exactly when none of the four products is owned.
    void OnStart() override;
    void OnDestroy() override;

private:
    bool IsAnyNoAdsProductPurchased() const;

    // Declared before the subscriptions, so the events' owner outlives them.
    engine::Ref<game::IAPManager> iapManager_;
    engine::ScopedSubscription noAdsSubscription_;
    engine::ScopedSubscription expiredSubscription_;
    engine::ScopedSubscription purchasedSubscription_;
};

} // namespace game
