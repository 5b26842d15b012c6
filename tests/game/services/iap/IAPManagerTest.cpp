/*
 * Tests the purchase manager inside the game scene over a fake store. Events raised on the store
 * stand for restores, busy changes and expiries, and the tests watch what the manager passes on to
 * the shop, the popups and the hint type. Ownership is read from the shared inventory. Prices are
 * taken while the scene loads, so the price tests fill the store's catalogue before loading.
 */
#include "game/services/iap/IAPManager.h"

#include "game/core/EventManager.h"
#include "game/services/hints/HintManager.h"
#include "game/services/shop/IapItem.h"
#include "game/services/shop/IapPanel.h"
#include "tests/support/MonetisationFixture.h"

#include <string>
#include <vector>

namespace {

using game::IAPType;
using game::PopupType;

class IAPManagerTest : public testing_support::MonetisationSceneTest {
protected:
    void SetUp() override {
        LoadWithModules(false);
        Frame();
    }
};

TEST_F(IAPManagerTest, EachShopTypeHasItsProductButNoneAndTheSubscription) {
    const struct {
        IAPType type;
        const services::IapProduct* product;
    } rows[] = {
        {IAPType::Hints10, &Iap().hint10Product},     {IAPType::Hints20, &Iap().hint20Product},
        {IAPType::Hints50, &Iap().hint50Product},     {IAPType::NoAds, &Iap().noAdsProduct},
        {IAPType::SuperNoAds, &Iap().superNoAdsProduct},
        {IAPType::UltraPack, &Iap().ultraPackProduct}, {IAPType::None, nullptr},
        {IAPType::Subscriptions, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        // Compares addresses, so the manager must return its own product member and not an equal
        // copy. None and Subscriptions give null.
        EXPECT_EQ(Iap().GetRequiredProductByType(row.type), row.product);
    }
}

TEST_F(IAPManagerTest, OwnershipIsTheInventorysByProductIdAndByItem) {
    EXPECT_FALSE(Iap().IsSuperNoAdsProductPurchased());
    Own(kSuperNoAds);
    EXPECT_TRUE(Iap().IsSuperNoAdsProductPurchased());
    EXPECT_TRUE(services::Tradwin::IsPurchased(Iap().superNoAdsProduct));
    // The manager's successful query logs this line once. The query through the product module
    // must not log a second one, and the earlier query found nothing owned.
    EXPECT_EQ(Log().Count("Holdra has item = iap_superNoAds"), 1) << "the product module asks the inventory silently";
    EXPECT_FALSE(Iap().IsFreeSpecialLevelsPurchased());
    Own("iap_freeSpecialLevels");
    EXPECT_TRUE(Iap().IsFreeSpecialLevelsPurchased());
}

TEST_F(IAPManagerTest, ARestoreOfTheUltraPackRaisesTheNoAdsEventAndFreesTheHints) {
    int noAdsRaises = 0;
    engine::ScopedSubscription noAds(Iap().onHandleNoAdsProcess, [&] { ++noAdsRaises; });
    // Called directly while nothing is owned, to show that a restore alone does not raise the
    // no-ads event.
    Iap().RestoreSuccess();
    EXPECT_EQ(noAdsRaises, 0) << "nothing owned";

    engine::StoredPreferences::SetInt("HasFreeHint", 0);
    // Level index 5 with the gift flag at 0 makes the type Rewarded first, so the later change to
    // Free can be put down to the pack.
    Root().LevelManager->currentLevelIndex = 5;
    Root().hintManager->SetHintType();
    ASSERT_EQ(Root().hintManager->CurrentHintType(), game::HintType::Rewarded);
    Own(kUltraPack);
    // Raised on the store instead of calling the manager, so that all listeners run. The shop's
    // redraw and the manager each raise the no-ads event, which gives 2.
    store->RestoreSuccess().Raise();
    EXPECT_EQ(noAdsRaises, 2) << "once by the shop's redraw, once by the manager";
    EXPECT_EQ(Root().hintManager->CurrentHintType(), game::HintType::Free);
}

TEST_F(IAPManagerTest, TheBusyStateOpensTheProcessingPopupUnlessTheAdPolicyRestoresSilently) {
    std::vector<std::pair<bool, PopupType>> popups;
    engine::ScopedSubscription shown(Hub().OnShowPopup,
                                     [&](PopupType type) { popups.emplace_back(true, type); });
    engine::ScopedSubscription hidden(Hub().OnHidePopup,
                                      [&](PopupType type) { popups.emplace_back(false, type); });
    store->BusyStateChanged().Raise(true);
    store->BusyStateChanged().Raise(false);
    // From here the ad policy is restoring by itself, so a busy store must not open the popup.
    Ads().SetIsTryingToAutoRestore(true);
    store->BusyStateChanged().Raise(true);
    store->BusyStateChanged().Raise(false);
    // Four busy changes give three popup events. The silent restore skips the show, but the hide
    // is still sent, so hiding must be harmless when nothing was opened.
    const std::vector<std::pair<bool, PopupType>> expected{{true, PopupType::IAPProcessing},
                                                           {false, PopupType::IAPProcessing},
                                                           {false, PopupType::IAPProcessing}};
    EXPECT_EQ(popups, expected);
}

TEST_F(IAPManagerTest, AnExpiryOfAnyProductIsRaisedWithoutIt) {
    int expiries = 0;
    engine::ScopedSubscription expired(Iap().onExpired, [&] { ++expiries; });
    store->Expired().Raise(Iap().hint10Product);
    EXPECT_EQ(expiries, 1);
}

/// The scene built over a fake store whose catalogue the test sets first.
class IAPManagerPricesTest : public testing_support::MonetisationSceneTest {
protected:
    // Makes no-ads the one product the store answers for. The price text is set apart from the
    // number 2.99, and it is the text that the tests look for on the product and in the shop.
    void SellNoAdsAt(const std::string& price) {
        services::IapProduct noAds;
        noAds.id = kNoAds;
        noAds.type = services::ProductType::NonConsumable;
        noAds.itemId = kNoAds;
        noAds.metadata = services::Metadata("No Ads", "", 2.99f, "EUR", price);
        store->catalogue = {noAds};
    }
};

TEST_F(IAPManagerPricesTest, TheSceneProductsTakeTheStoresPricesAndTheShopShowsThem) {
    SellNoAdsAt("2,99 €");
    LoadWithModules(false);
    EXPECT_EQ(Iap().noAdsProduct.Metadata().LocalizedPriceString(), "2,99 €");
    EXPECT_EQ(Iap().noAdsProduct.Id(), kNoAds) << "only the metadata is taken";
    // The ten-hint product is not in the catalogue, so its price text stays empty.
    EXPECT_TRUE(Iap().hint10Product.Metadata().LocalizedPriceString().empty())
        << "a product the store does not answer keeps its own";
    // The shop's label is read after one more frame, whereas the product's metadata is ready as
    // soon as loading ends.
    Frame();
    EXPECT_EQ(Ui().IapPanel->GetRequiredIapItemByType(IAPType::NoAds)->PriceText->GetText(),
              "2,99 €");
}

TEST_F(IAPManagerPricesTest, APurchaseModuleThatIsNotReadyIsNotAsked) {
    SellNoAdsAt("2,99 €");
    // Set before loading, because the module's start-up result decides whether prices are
    // requested.
    storeAnswer = framework::InitializationResult::FailedToInitialize;
    LoadWithModules(false);
    EXPECT_TRUE(Iap().noAdsProduct.Metadata().LocalizedPriceString().empty());
    // The empty price alone could also come from a refused request. The missing log line shows
    // that the manager checked the state and made no request.
    EXPECT_EQ(Log().Count("Attempted to use module before initialization"), 0);
}

} // namespace
