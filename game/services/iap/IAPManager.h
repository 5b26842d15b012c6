#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"
#include "framework/holdra/Item.h"
#include "game/services/iap/IAPType.h"
#include "services/purchases/IapProduct.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// The game's one view of what the player owns: the inventory items and the products it sells,
/// the ownership questions the ad policy, the shop, the chapters, the trivia and the offers ask,
/// and what follows restores, expiries and the store's busy state.
///
/// A product is owned while the inventory holds an item of the product's id; an item is owned
/// while the inventory holds it. While the inventory is not ready every answer is false.
class IAPManager : public engine::Component {
public:
    using ItemRef = std::shared_ptr<const framework::Item>;

    /// Follows the purchase module's restore, busy and expiry events, hands the six offer
    /// products to the offers and logs the three no-ads answers.
    void Init();

    /// The inventory holds an item of the product's id (logged when it does).
    bool HasPurchased(const services::IapProduct& product) const;
    /// The inventory holds the item; false for none.
    static bool HasItem(const ItemRef& item);

    bool IsNoAdsProductPurchased() const { return HasPurchased(noAdsProduct); }
    bool IsSuperNoAdsProductPurchased() const { return HasPurchased(superNoAdsProduct); }
    bool IsUltraPackProductPurchased() const { return HasPurchased(ultraPackProduct); }
    bool IsSubscriptionProductPurchased() const { return HasPurchased(subscriptionProduct); }
    /// Any of the no-ads, super-no-ads and ultra-pack products.
    bool IsAnyNoAdsProductPurchased() const;
    bool IsUnlimitedHintPurchased() const { return HasItem(unlimitedHintsItem); }
    /// The ultra pack's item or the special-levels item: the chapters need no unlock.
    bool IsFreeSpecialLevelsPurchased() const;
    bool IsTriviaItemPurchased() const { return HasItem(triviaItem); }
    bool X2HintsPurchased() const { return HasItem(x2HintsItem); }

    /// The product sold as `type`; null for `None` and `Subscriptions`.
    const services::IapProduct* GetRequiredProductByType(IAPType type) const;
    /// Raises `onHandleNoAdsProcess` when a no-ads product is owned.
    void CheckHasNoAds();
    /// The hints decide their type again.
    void CheckUnlimitedHint();

    /// Shows the processing popup while the store is busy, unless the ad policy restores
    /// silently; hides it when idle.
    void OnStateChanged(bool isBusy);
    void RestoreSuccess();
    void RestoreFail();
    void OnExpired(const services::IapProduct& product);

    const ItemRef& HintsItem() const { return hintsItem; }
    const ItemRef& UnlimitedHintsItem() const { return unlimitedHintsItem; }
    const ItemRef& UltraPackItem() const { return ultraPackItem; }
    const ItemRef& TriviaItem() const { return triviaItem; }
    const ItemRef& SpecialLevelsItem() const { return specialLevelsItem; }
    const ItemRef& X2HintsItem() const { return x2HintsItem; }
    const services::IapProduct& SubscriptionProduct() const { return subscriptionProduct; }
    const services::IapProduct& UltraPackProduct() const { return ultraPackProduct; }
    const services::IapProduct& SuperNoAdsProduct() const { return superNoAdsProduct; }
    const services::IapProduct& NoAdsProduct() const { return noAdsProduct; }
    const services::IapProduct& Hint50Product() const { return hint50Product; }
    const services::IapProduct& Hint20Product() const { return hint20Product; }
    const services::IapProduct& Hint10Product() const { return hint10Product; }

    ItemRef noAdsItem;
    ItemRef hintsItem;
    ItemRef unlimitedHintsItem;
    ItemRef superNoAdsItem;
    ItemRef ultraPackItem;
    ItemRef triviaItem;
    ItemRef specialLevelsItem;
    ItemRef x2HintsItem;
    services::IapProduct subscriptionProduct;
    services::IapProduct ultraPackProduct;
    services::IapProduct superNoAdsProduct;
    services::IapProduct noAdsProduct;
    services::IapProduct hint50Product;
    services::IapProduct hint20Product;
    services::IapProduct hint10Product;
    /// A product expired or was refunded.
    engine::Event<> onExpired;
    /// A no-ads product is owned.
    engine::Event<> onHandleNoAdsProcess;
    /// Raised by the shop's after-purchase step.
    engine::Event<> onPerformAfterPurchaseCompleted;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("noAdsItem", &IAPManager::noAdsItem)
            .Add("hintsItem", &IAPManager::hintsItem)
            .Add("unlimitedHintsItem", &IAPManager::unlimitedHintsItem)
            .Add("superNoAdsItem", &IAPManager::superNoAdsItem)
            .Add("ultraPackItem", &IAPManager::ultraPackItem)
            .Add("triviaItem", &IAPManager::triviaItem)
            .Add("specialLevelsItem", &IAPManager::specialLevelsItem)
            .Add("x2HintsItem", &IAPManager::x2HintsItem)
            .Add("subscriptionProduct", &IAPManager::subscriptionProduct)
            .Add("ultraPackProduct", &IAPManager::ultraPackProduct)
            .Add("superNoAdsProduct", &IAPManager::superNoAdsProduct)
            .Add("noAdsProduct", &IAPManager::noAdsProduct)
            .Add("hint50Product", &IAPManager::hint50Product)
            .Add("hint20Product", &IAPManager::hint20Product)
            .Add("hint10Product", &IAPManager::hint10Product);
    }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The scene holds copies of the catalogue's products: give them the store's metadata (the
    /// prices the shop and the offers show) once the purchase module is ready.
    void TakeStoreMetadata();

    /// The purchase module's restore, busy-state and expiry events, while enabled.
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
