/*
 * Clicks shop buttons of three kinds on the running scene and checks what they show, hide, open
 * and ask to buy. Clicks enter through the engine button's event, and purchases, restores and
 * expiries through the fake store's events. Results are read from the store's purchaseRequests
 * list and from the objects' active flags. Ownership is a separate piece of state: Own and
 * Holdra::RemoveItem change it, and the tests change it before raising the event that should make
 * a button react.
 */
#include "game/services/shop/IAPItemController.h"
#include "game/services/shop/PopupOpenerButton.h"
#include "game/services/shop/PurchaseButton.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "tests/support/MonetisationFixture.h"

#include <string>
#include <vector>

namespace {

using framework::Holdra;

/// Shop buttons placed on the running scene; a button is configured while its object is
/// inactive, then switched on as the scene would create it.
class ShopButtons : public testing_support::MonetisationSceneTest {
protected:
    void SetUp() override {
        LoadWithModules(false);
        Frame();
    }
    // Leaves the object inactive, so the caller must set the fields and then switch it on. The
    // engine::Button added here is the one that Click raises.
    template <class T> engine::Ref<T> Place(const std::string& name) {
        auto object = engine::SceneObject::Create(name);
        object->SetActive(false);
        object->AddComponent<engine::Button>();
        return object->AddComponent<T>();
    }
    /// The scene's no-ads buy button, switched on.
    engine::Ref<game::PurchaseButton> PlaceNoAdsButton() {
        auto button = Place<game::PurchaseButton>("NoAdsButton");
        button->productToPurchase = Iap().noAdsProduct;
        button->superNoAds = Iap().superNoAdsProduct;
        button->ultraPack = Iap().ultraPackProduct;
        // Ownership already counts at this step: if a stronger product is owned beforehand, the
        // button is hidden again by the time SetActive returns.
        button->GetSceneObject()->SetActive(true);
        return button;
    }
    // Raises the event directly, whether or not the object is active. This lets a test click a
    // hidden button and see that it no longer listens.
    static void Click(engine::Component& button) {
        button.GetComponent<engine::Button>()->Clicked().Raise();
    }
    // Raises the event without calling Own. A test that expects the product to show as owned calls
    // Own first.
    void ReportPurchase(const services::IapProduct& product) {
        services::PurchaseInfo info;
        info.PurchasedProduct = product;
        store->Purchased().Raise(info, true, false);
    }
    static services::IapProduct Consumable(const std::string& id) {
        services::IapProduct product;
        product.id = id;
        return product;
    }
};

TEST_F(ShopButtons, AConsumableControllerNeverShowsItsTickAndAlwaysBuys) {
    auto controller = Place<game::IAPItemController>("Hints10");
    controller->productToPurchase = Consumable("com.fernvale.quimbly.hints10");
    auto tick = engine::SceneObject::Create("Tick", controller->GetTransform());
    controller->tickIcon = tick->AddComponent<engine::Image>();
    controller->GetSceneObject()->SetActive(true);
    EXPECT_FALSE(tick->ActiveSelf());
    Click(*controller);
    Click(*controller);
    // Two clicks give two requests, so a consumable has no limit on repeated buying.
    EXPECT_EQ(store->purchaseRequests.size(), 2u);
    ReportPurchase(controller->productToPurchase);
    EXPECT_FALSE(tick->ActiveSelf());
}

TEST_F(ShopButtons, AnOwnedControllerTicksItselfAndItsLinkedButtonsAndBuysNoMore) {
    auto noAds = Place<game::IAPItemController>("NoAds");
    auto linked = Place<game::IAPItemController>("Linked");
    linked->productToPurchase = Iap().superNoAdsProduct;
    // The link runs one way: noAds lists this controller, while this controller's own list stays
    // empty.
    linked->willDisappear = true;
    noAds->productToPurchase = Iap().noAdsProduct;
    noAds->linkedProducts = {linked};
    noAds->priceText = engine::SceneObject::Create("Price", noAds->GetTransform())
                           ->AddComponent<engine::Text>();
    noAds->tickIcon = engine::SceneObject::Create("Tick", noAds->GetTransform())
                          ->AddComponent<engine::Image>();
    linked->GetSceneObject()->SetActive(true);
    noAds->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(noAds->priceText->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(noAds->tickIcon->GetSceneObject()->ActiveSelf());

    Own(kNoAds);
    ReportPurchase(Iap().noAdsProduct);
    EXPECT_FALSE(noAds->priceText->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(noAds->tickIcon->GetSceneObject()->ActiveSelf());
    // Nothing here makes linked's own product, the super no-ads one, owned. It hides because noAds
    // lists it and it is set to disappear.
    EXPECT_FALSE(linked->GetSceneObject()->ActiveSelf()) << "a disappearing linked button hides";
    // noAds is not set to disappear, so its object stays active and has to refuse the click
    // because its product is owned.
    Click(*noAds);
    EXPECT_TRUE(store->purchaseRequests.empty());

    Holdra::RemoveItem(kNoAds, 1);
    store->Expired().Raise(Iap().noAdsProduct);
    EXPECT_TRUE(noAds->priceText->GetSceneObject()->ActiveSelf()) << "offered again";
}

TEST_F(ShopButtons, APurchaseButtonStaysHiddenWhileAStrongerProductIsOwned) {
    Own(kSuperNoAds);
    auto button = PlaceNoAdsButton();
    EXPECT_FALSE(button->GetSceneObject()->ActiveSelf());
    // A purchase of an unrelated product must not bring the button back while the stronger one is
    // owned.
    ReportPurchase(Iap().hint10Product);
    EXPECT_FALSE(button->GetSceneObject()->ActiveSelf());
    // kSuperNoAds is still owned at this point. An expiry of the button's own product is enough to
    // show it.
    store->Expired().Raise(Iap().noAdsProduct);
    EXPECT_TRUE(button->GetSceneObject()->ActiveSelf()) << "an expiry of its own product";
}

TEST_F(ShopButtons, AHiddenButtonIsShownAgainByAnExpiryButTakesNoClick) {
    auto button = PlaceNoAdsButton();
    Own(kNoAds);
    ReportPurchase(Iap().noAdsProduct);
    ASSERT_FALSE(button->GetSceneObject()->ActiveSelf());
    // Taking the item away raises no store event, so the button stays hidden and the click below
    // finds no listener.
    Holdra::RemoveItem(kNoAds, 1);
    Click(*button);
    EXPECT_TRUE(store->purchaseRequests.empty()) << "the click follows the button while shown";

    // The button is inactive here and must still hear the expiry. Its store subscription therefore
    // has to outlast deactivation, while its click subscription ends with it and returns when the
    // button is shown.
    store->Expired().Raise(Iap().noAdsProduct);
    ASSERT_TRUE(button->GetSceneObject()->ActiveSelf());
    Click(*button);
    EXPECT_EQ(store->purchaseRequests, std::vector<std::string>{kNoAds});
}

TEST_F(ShopButtons, ADisappearingControllerIsOfferedAgainWhenItsProductExpires) {
    auto controller = Place<game::IAPItemController>("NoAds");
    controller->productToPurchase = Iap().noAdsProduct;
    controller->willDisappear = true;
    // Owned before activation, so the controller has to hide itself while it is being switched on,
    // with no purchase event to prompt it.
    Own(kNoAds);
    controller->GetSceneObject()->SetActive(true);
    ASSERT_FALSE(controller->GetSceneObject()->ActiveSelf()) << "owned: hidden";
    Holdra::RemoveItem(kNoAds, 1);
    store->Expired().Raise(Iap().noAdsProduct);
    EXPECT_TRUE(controller->GetSceneObject()->ActiveSelf());
}

TEST_F(ShopButtons, ADestroyedButtonFollowsNoPurchaseEvent) {
    auto button = PlaceNoAdsButton();
    engine::Destroy(button->GetSceneObject());
    // Runs a frame so that the destruction is finished before the store events are raised.
    Frame();
    // Drops earlier messages, so that the count below covers only the three events that follow.
    Log().Clear();
    ReportPurchase(Iap().noAdsProduct);
    store->RestoreSuccess().Raise();
    store->Expired().Raise(Iap().noAdsProduct);
    EXPECT_EQ(Log().Count("Missing object"), 0) << "no handler reached the destroyed button";
}

TEST_F(ShopButtons, APurchaseButtonBuysUntilItsProductIsBoughtThenHides) {
    auto button = PlaceNoAdsButton();
    ASSERT_TRUE(button->GetSceneObject()->ActiveSelf());
    Click(*button);
    // Comparing the whole list checks both the product id and that one click made exactly one
    // request.
    EXPECT_EQ(store->purchaseRequests, std::vector<std::string>{kNoAds});
    Own(kNoAds);
    ReportPurchase(Iap().noAdsProduct);
    EXPECT_FALSE(button->GetSceneObject()->ActiveSelf());
}

TEST_F(ShopButtons, APopupOpenerAsksTheHubForItsPopup) {
    auto opener = Place<game::PopupOpenerButton>("Opener");
    opener->popupTypeToOpen = game::PopupType::IAPProcessing;
    opener->GetSceneObject()->SetActive(true);
    std::vector<game::PopupType> shown;
    // Declared after the list it fills, so it is destroyed first and its handler cannot write to a
    // list that is gone.
    engine::ScopedSubscription popups(Hub().OnShowPopup,
                                      [&](game::PopupType type) { shown.push_back(type); });
    Click(*opener);
    EXPECT_EQ(shown, std::vector<game::PopupType>{game::PopupType::IAPProcessing});
}

} // namespace
