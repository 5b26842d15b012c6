#pragma once

#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/services/iap/IAPType.h"
#include "services/purchases/IapProduct.h"
#include "services/purchases/PurchaseInfo.h"

#include <vector>

namespace game {

class CustomButton;
class IAPManager;
class IapPanel;

/// One thing on sale in the shop: its product comes from the IAP manager by type; it shows the
/// store's price, or a tick once owned.
class IapItem : public CustomBehaviour {
public:
    /// The product by type, the buy button and the price.
    void InitializeIap(const engine::Ref<game::GameManager>& gameManager);
    /// Buys the product, tagged with the id's last part and the level number; from the first
    /// click on, the item follows purchases until it is destroyed.
    void Buy();
    void PurchaseSuccess(const services::PurchaseInfo& info, bool notifyUser, bool isRenewal);
    /// Button off, then the owned look.
    void MarkAsPurchased();
    void DoOnPurchase();
    /// The offered look with the button on.
    void Reset();

    IAPType GetIAPType() const { return iapType; }
    const std::vector<IAPType>& AffectedTypes() const { return affectedTypes; }
    const services::IapProduct* FetchProduct() const { return hasProduct_ ? &product_ : nullptr; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("iapPanel", &IapItem::iapPanel)
            .Add("iapType", &IapItem::iapType)
            .Add("affectedTypes", &IapItem::affectedTypes)
            .Add("CustomButton", &IapItem::CustomButton)
            .Add("PriceBkg", &IapItem::PriceBkg)
            .Add("Tick", &IapItem::Tick)
            .Add("PriceText", &IapItem::PriceText);
    }

    engine::Ref<game::IapPanel> iapPanel;
    IAPType iapType = IAPType::None;
    /// The items that count as owned once this item's product is owned.
    std::vector<IAPType> affectedTypes;
    engine::Ref<game::CustomButton> CustomButton;
    engine::Ref<engine::SceneObject> PriceBkg;
    engine::Ref<engine::SceneObject> Tick;
    engine::Ref<engine::Text> PriceText;

protected:
    void OnDestroy() override;

private:
    services::IapProduct product_;
    bool hasProduct_ = false;
    engine::SubscriptionToken purchasedToken_ = 0;
};

} // namespace game
