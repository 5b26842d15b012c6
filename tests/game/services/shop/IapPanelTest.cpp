/*
 * Builds a shop panel over the running scene and checks its prices, purchase requests and owned
 * marks. Items start purchases through a test store, and the test then plays the store's part by
 * granting ownership and raising the purchase, restore or expiry event. The panel answers by
 * redrawing items from what Holdra says is owned. Ownership therefore has to change before the
 * event is raised, or the redraw would show the old state.
 */
#include "game/services/shop/IapPanel.h"

#include "engine/input/Camera.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/UIManager.h"
#include "game/services/shop/IapItem.h"
#include "game/services/subscription/SubscriptionConfig.h"
#include "tests/support/MonetisationFixture.h"

#include <map>
#include <string>
#include <vector>

namespace {

using framework::Holdra;
using game::IAPType;

/// A shop built as the scene lays one out, over the running scene: one item per type, each
/// with its button, price background, tick and price text; the owned-together lists are the
/// test's.
class Shop : public testing_support::MonetisationSceneTest {
protected:
    // The order matters: the products get their ids and prices first, then the items are created
    // under the panel, and InitializePanel() runs last, when it can find the complete list.
    void SetUp() override {
        LoadWithModules(false);
        Frame();
        Iap().hint10Product = Product("com.fernvale.quimbly.hints10", services::ProductType::Consumable);
        Iap().noAdsProduct.metadata = PriceOf("2,99 €");
        auto object = engine::SceneObject::Create("Shop");
        auto subMain = engine::SceneObject::Create("SubMain", object->GetTransform());
        panel = object->AddComponent<game::IapPanel>();
        panel->SubMain = subMain->AddComponent<game::CustomBehaviour>();
        // For each item type, the types to mark when that product is owned. Owning the ultra pack,
        // for instance, marks no-ads, super-no-ads and itself; a hint pack marks nothing.
        const std::map<IAPType, std::vector<IAPType>> affected{
            {IAPType::Hints10, {}},
            {IAPType::NoAds, {IAPType::NoAds}},
            {IAPType::SuperNoAds, {IAPType::NoAds, IAPType::SuperNoAds}},
            {IAPType::UltraPack, {IAPType::NoAds, IAPType::SuperNoAds, IAPType::UltraPack}},
            {IAPType::Subscriptions, {IAPType::NoAds, IAPType::Subscriptions}},
        };
        for (const auto& [type, owned] : affected) panel->iapItems.push_back(AddItem(type, owned));
        panel->InitializePanel(Root().Self<game::GameManager>());
        Ui().IapPanel = panel; // In place of the scene's shop.
    }

    static services::Metadata PriceOf(const std::string& price) {
        return services::Metadata("No Ads", "", 2.99f, "EUR", price);
    }
    // The id doubles as the inventory item id, so a product made here can be granted and looked up
    // by the same text.
    static services::IapProduct Product(const std::string& id, services::ProductType type) {
        services::IapProduct product;
        product.id = id;
        product.type = type;
        product.itemId = id;
        return product;
    }
    // Needs panel to exist already, because the item's object is created under the panel's
    // transform.
    engine::Ref<game::IapItem> AddItem(IAPType type, std::vector<IAPType> affected) {
        auto object = engine::SceneObject::Create("Item_" + std::to_string(static_cast<int>(type)),
                                                  panel->GetTransform());
        auto item = object->AddComponent<game::IapItem>();
        item->iapPanel = panel;
        item->iapType = type;
        item->affectedTypes = std::move(affected);
        item->CustomButton = engine::SceneObject::Create("Button", object->GetTransform())
                                 ->AddComponent<game::CustomButton>();
        item->PriceBkg = engine::SceneObject::Create("PriceBkg", object->GetTransform());
        item->Tick = engine::SceneObject::Create("Tick", object->GetTransform());
        // Ticks start hidden, so a visible one was switched on by the panel's logic.
        item->Tick->SetActive(false);
        item->PriceText = engine::SceneObject::Create("Price", object->GetTransform())
                              ->AddComponent<engine::Text>();
        return item;
    }
    engine::Ref<game::IapItem> Item(IAPType type) { return panel->GetRequiredIapItemByType(type); }
    bool Ticked(IAPType type) { return Item(type)->Tick->ActiveSelf(); }
    /// The store reports a completed purchase of `product`, owned from now on.
    void Purchase(const services::IapProduct& product) {
        // Consumables are not granted as owned, nor are products without an item id. The grant
        // comes before the event so that handlers already see the product as owned.
        if (!product.itemId.empty() && product.type != services::ProductType::Consumable) {
            Own(product.itemId);
        }
        services::PurchaseInfo info;
        info.PurchasedProduct = product;
        store->Purchased().Raise(info, true, false);
    }
    // Writes to the shared subscription config, so the change is visible to whatever reads that
    // instance.
    static void SwitchSubscription(bool enabled) {
        game::SubscriptionConfig::Instance()->subscriptionEnabled = enabled;
    }

    engine::Ref<game::IapPanel> panel;
};

TEST_F(Shop, ItemsShowTheirPricesAndBuyWithTheIdsLastPartAndTheLevelNumber) {
    EXPECT_EQ(Item(IAPType::NoAds)->PriceText->GetText(), "2,99 €");
    // The index counts from 0, so 11 is reported as level number 12.
    Root().LevelManager->currentLevelIndex = 11;
    Item(IAPType::Hints10)->Buy();
    ASSERT_EQ(store->purchaseRequests, std::vector<std::string>{"com.fernvale.quimbly.hints10"});
    // The first tag is the part of the id after the last dot: com.fernvale.quimbly.hints10 gives
    // hints10.
    EXPECT_EQ(store->purchaseTags[0], (std::vector<std::string>{"hints10", "12"}));
    Item(IAPType::NoAds)->Buy();
    EXPECT_EQ(store->purchaseTags[1], (std::vector<std::string>{"iap_noads", "12"}))
        << "an id without a dot is its own last part";
}

TEST_F(Shop, BuyingAHintPackTwiceFromOneItemRegistersItsHandlerOnce) {
    // The scene may have handlers of its own, so the test compares with the count before. Two
    // purchases raise it by one while both requests reach the store; a second handler would react
    // twice to one purchase.
    const auto before = services::Tradwin::Purchased().Count();
    Item(IAPType::Hints10)->Buy();
    Item(IAPType::Hints10)->Buy();
    EXPECT_EQ(services::Tradwin::Purchased().Count(), before + 1);
    EXPECT_EQ(store->purchaseRequests.size(), 2u);
}

TEST_F(Shop, TheFirstOwnedProductInPriorityOrderChoosesWhatIsMarked) {
    // Both products are owned, and super-no-ads decides. Its list marks no-ads and itself, so the
    // ultra pack stays unmarked. A marked item also has its button disabled and its price
    // background hidden.
    Own(kNoAds);
    Own(kSuperNoAds);
    panel->ShowPanel();
    EXPECT_TRUE(Ticked(IAPType::SuperNoAds)) << "super-no-ads comes before no-ads";
    EXPECT_TRUE(Ticked(IAPType::NoAds));
    EXPECT_FALSE(Ticked(IAPType::UltraPack));
    EXPECT_FALSE(Item(IAPType::SuperNoAds)->CustomButton->Enabled());
    EXPECT_FALSE(Item(IAPType::SuperNoAds)->PriceBkg->ActiveSelf());
}

TEST_F(Shop, ARestoreOfTheUltraPackMarksEveryTypeItLists) {
    Own(kUltraPack);
    // The restore event carries no product, so the marks must come from what is owned.
    store->RestoreSuccess().Raise();
    for (const auto type : {IAPType::NoAds, IAPType::SuperNoAds, IAPType::UltraPack}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_TRUE(Ticked(type));
    }
    EXPECT_FALSE(Ticked(IAPType::Hints10));
}

TEST_F(Shop, APurchaseRedrawsThroughTheItemThatBoughtIt) {
    // Buy() is called first because the redraw runs through the item that started the purchase.
    // Super-no-ads then also ticks no-ads, which is in its list.
    Item(IAPType::SuperNoAds)->Buy();
    Purchase(Iap().superNoAdsProduct);
    EXPECT_TRUE(Ticked(IAPType::SuperNoAds));
    EXPECT_TRUE(Ticked(IAPType::NoAds));
}

TEST_F(Shop, TheSubscriptionItemShowsOnlyWhileOfferedAndNotOwned) {
    const auto subscription = Item(IAPType::Subscriptions)->GetSceneObject();
    // The four combinations of offered and owned. Only offered and not owned shows the item; the
    // other three hide it.
    const struct {
        bool enabled;
        bool owned;
        bool shown;
    } rows[] = {{false, false, false}, {false, true, false}, {true, false, true}, {true, true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.enabled) + std::to_string(row.owned));
        SwitchSubscription(row.enabled);
        // Quantity 0 takes the subscription away again, so rows do not depend on the one before.
        Holdra::SetOwnedQuantity(Iap().subscriptionProduct.id, row.owned ? 1 : 0);
        panel->CheckSubscriptionActivation();
        EXPECT_EQ(subscription->ActiveSelf(), row.shown);
    }
}

TEST_F(Shop, AnExpiryBringsTheNoAdsPriceBackOnlyWhenNoNoAdsSourceIsLeft) {
    // No-ads is ticked for two reasons here, its own product and the ultra pack, and the test
    // removes them one at a time.
    Own(kNoAds);
    Own(kUltraPack);
    panel->ShowPanel();
    ASSERT_TRUE(Ticked(IAPType::NoAds));

    // The item leaves the inventory before the expiry is raised, so the handler judges by what is
    // left. No-ads is still owned and its tick stays.
    Holdra::RemoveItem(kUltraPack, 1);
    store->Expired().Raise(Iap().ultraPackProduct);
    EXPECT_TRUE(Ticked(IAPType::NoAds)) << "the no-ads product is still owned";

    // With the last source gone, the no-ads item gets back its price background and its button.
    // Super-no-ads was ticked through the ultra pack and is not reset.
    Holdra::RemoveItem(kNoAds, 1);
    store->Expired().Raise(Iap().noAdsProduct);
    EXPECT_FALSE(Ticked(IAPType::NoAds));
    EXPECT_TRUE(Item(IAPType::NoAds)->PriceBkg->ActiveSelf());
    EXPECT_TRUE(Item(IAPType::NoAds)->CustomButton->Enabled());
    EXPECT_TRUE(Ticked(IAPType::SuperNoAds)) << "only the no-ads item is reset";
}

TEST_F(Shop, ShowingCoversTheDrawCameraAndTheAfterPurchaseStepHidesASecondLater) {
    const auto camera = engine::SceneObject::Create("DrawCamera")->AddComponent<engine::Camera>();
    // The panel switches this camera off while it is shown and on again when it hides, so the test
    // puts its own camera in the level manager.
    Root().LevelManager->drawCamera = camera;
    panel->ShowPanel();
    EXPECT_FALSE(camera->Enabled());
    int completions = 0;
    // The subscription ends with the test's scope, which matters because its handler refers to the
    // local counter.
    engine::ScopedSubscription completed(Iap().onPerformAfterPurchaseCompleted,
                                         [&] { ++completions; });
    panel->PerformAfterPurchaseComplete();
    EXPECT_EQ(completions, 1);
    // Completion is reported at once, but hiding waits about a second: after 0.9 seconds the panel
    // is still shown, after 1.1 it is gone.
    RunFor(0.9f);
    EXPECT_TRUE(panel->IsShown());
    RunFor(0.2f);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(camera->Enabled());
}

TEST_F(Shop, TheRestoreButtonAsksTheStoreToRestore) {
    panel->ClickRestoreButton();
    // One click makes exactly one request; no restore result is simulated.
    EXPECT_EQ(store->restoreRequests, 1);
}

} // namespace
