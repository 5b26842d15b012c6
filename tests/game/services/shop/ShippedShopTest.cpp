/*
 * Loads the shipped game scene and two shipped JSON files and checks that they agree on what the
 * shop sells. A lookup starts from an IAPType, goes to the panel for the shop item or to the IAP
 * manager for the product, and then uses the product's id as the key into the store catalogue.
 * SetUp has to load the scene and both files before a lookup helper is called. The last test
 * leaves the data alone and works the panel through its close button.
 */
#include "framework/holdra/Item.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/ui/CustomButton.h"
#include "game/services/iap/IAPManager.h"
#include "game/services/shop/IapItem.h"
#include "game/services/shop/IapPanel.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/ShippedAssetFiles.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using game::IAPType;

/// The shop of the shipped game scene against the shipped store catalogue and item database.
class ShippedShop : public testing_support::GameSceneTest {
protected:
    // A fatal assertion in SetUp makes GoogleTest skip the test body, so no test goes on to look
    // things up in JSON that failed to parse.
    void SetUp() override {
        StartGameScene();
        catalogue = testing_support::ReadShippedJson("Config/TradwinConfig.json");
        items = testing_support::ReadShippedJson("Config/HoldraConfig.json");
        ASSERT_FALSE(catalogue.is_discarded());
        ASSERT_FALSE(items.is_discarded());
    }

    game::IAPManager& Iap() { return *Root().iapManager; }
    engine::Ref<game::IapItem> Item(IAPType type) {
        return Ui().IapPanel->GetRequiredIapItemByType(type);
    }
    /// What the shop sells for `type`: the subscription is the IAP manager's own field.
    const services::IapProduct* SoldFor(IAPType type) {
        return type == IAPType::Subscriptions ? &Iap().subscriptionProduct
                                              : Iap().GetRequiredProductByType(type);
    }
    // Searches from the front, so the first product with this id wins. An unknown id gives a JSON
    // null, which is why a caller can test is_object(): value() throws on a null.
    nlohmann::json CatalogueEntry(const std::string& id) const {
        for (const auto& product : catalogue.value("products", nlohmann::json::array()))
            if (product.value("id", "") == id) return product;
        return nullptr;
    }
    bool InItemDatabase(const std::string& id) const {
        return items.value("itemDatabase", nlohmann::json::object()).contains(id);
    }

    nlohmann::json catalogue;
    nlohmann::json items;
};

TEST_F(ShippedShop, EveryTypeOnSaleHasAnItemWhoseProductTheStoreCatalogueSells) {
    // Walks the enum by number, both ends included. Hints10 and Subscriptions must therefore stay
    // the first and last types on sale, with no gaps between them.
    for (int kind = static_cast<int>(IAPType::Hints10);
         kind <= static_cast<int>(IAPType::Subscriptions); ++kind) {
        const auto type = static_cast<IAPType>(kind);
        SCOPED_TRACE(kind);
        const auto item = Item(type);
        ASSERT_TRUE(item) << "no shop item";
        EXPECT_TRUE(item->CustomButton && item->PriceBkg && item->Tick && item->PriceText);
        EXPECT_FALSE(item->Tick->ActiveSelf()) << "nothing is owned yet";
        const auto* product = SoldFor(type);
        ASSERT_TRUE(product);
        ASSERT_FALSE(product->id.empty()) << "the IAP manager's product is unassigned";
        const auto entry = CatalogueEntry(product->id);
        ASSERT_TRUE(entry.is_object()) << product->id << " is not in the store catalogue";
        // The catalogue holds the product type as the enum's number, so renumbering
        // services::ProductType breaks this match.
        EXPECT_EQ(entry.value("type", -1), static_cast<int>(product->type));
        // A missing itemId reads as empty and so equals a product that has none. Such a product
        // skips the item database lookup.
        EXPECT_EQ(entry.value("itemId", ""), product->itemId);
        if (!product->itemId.empty()) EXPECT_TRUE(InItemDatabase(product->itemId));
        for (const auto other : item->AffectedTypes())
            EXPECT_TRUE(Item(other)) << "an owned-together type has no item";
    }
}

TEST_F(ShippedShop, EachHintPackGrantsItsCountOfTheHintItem) {
    const struct {
        IAPType type;
        int hints;
    } packs[] = {{IAPType::Hints10, 10}, {IAPType::Hints20, 20}, {IAPType::Hints50, 50}};
    ASSERT_TRUE(Iap().HintsItem());
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.hints);
        const auto* product = Iap().GetRequiredProductByType(pack.type);
        ASSERT_TRUE(product);
        EXPECT_EQ(product->type, services::ProductType::Consumable);
        const auto rewards = CatalogueEntry(product->id).value("rewards", nlohmann::json::array());
        // Guards the indexing below, because reading past the end of a const JSON array is
        // undefined. For Hints20 the single reward must be 20 of the hint item.
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].value("item", ""), Iap().HintsItem()->Id());
        EXPECT_EQ(rewards[0].value("quantity", 0), pack.hints);
    }
}

TEST_F(ShippedShop, TheCloseButtonHidesTheShop) {
    auto& shop = *Ui().IapPanel;
    ASSERT_TRUE(shop.restoreButton);
    ASSERT_TRUE(shop.closeButton);
    shop.ShowPanel();
    // Without this check, a panel that never opened would also pass the final one.
    ASSERT_TRUE(shop.IsShown());
    engine::PointerEventData click;
    shop.closeButton->OnPointerClick(click);
    EXPECT_FALSE(shop.IsShown());
}

} // namespace
