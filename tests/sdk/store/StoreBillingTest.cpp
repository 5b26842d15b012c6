/*
 * Exercises the simulated store from connection to purchase, restore and renewal. Connect writes
 * the "store" section of the scenario, hands over a listener that turns each callback into a text
 * line, and lets time pass for the answer. Tests then call the static API, advance time and
 * compare the lines or the collected transactions. The fixture resets the static client and the
 * scenario before or after each test so that nothing owned carries over.
 */
#include "sdk/store/StoreBilling.h"

#include "sdk/Scenario.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace sdk {
namespace {

using testing::ElementsAre;

/// The billing client with a listener that writes what it heard as lines.
class StoreBillingTest : public testing_support::EngineTest {
protected:
    StoreBillingTest() { StoreBilling::Reset(); }
    ~StoreBillingTest() override {
        StoreBilling::Reset();
        Scenario::Reset();
    }

    // The scenario is set before the client connects, so the connection already sees its products
    // and settings. The closing RunFor lets the catalogue answer arrive before the caller looks at
    // it.
    void Connect(nlohmann::json store) {
        Scenario::Set({{"store", std::move(store)}});
        StoreBilling::Listener listener{
            .purchased =
                [this](const StoreBilling::Transaction& transaction, bool isRenewal) {
                    heard.push_back((isRenewal ? "renewed " : "bought ") + transaction.productId);
                    transactions.push_back(transaction);
                },
            .failed = [this](const std::string& id,
                             StoreBilling::Outcome) { heard.push_back("failed " + id); },
            .pending = [this](const std::string& id) { heard.push_back("pending " + id); },
            .restored =
                [this](const StoreBilling::Transaction& transaction) {
                    heard.push_back("restored " + transaction.productId);
                },
            .restoreFinished =
                [this](bool succeeded) { heard.push_back(succeeded ? "restore ok" : "restore failed"); },
            .expired = [this](const std::string& id) { heard.push_back("expired " + id); },
        };
        // All three ids are requested for sale; "noads" is named again in the second list and
        // "vip" in the third. These two come back on a restore, "gem" does not, and "vip" is the
        // one that renews.
        StoreBilling::Connect({"gem", "noads", "vip"}, {"noads"}, {"vip"}, std::move(listener),
                              [this](bool answered, const std::vector<StoreBilling::Product>& products) {
                                  connected = answered;
                                  catalogue = products;
                              });
        RunFor(0.1f);
    }

    bool connected = false;
    std::vector<StoreBilling::Product> catalogue;
    std::vector<std::string> heard;
    std::vector<StoreBilling::Transaction> transactions;
};

TEST_F(StoreBillingTest, AnswersTheCatalogueItSellsWithDefaultPrices) {
    // "gem" is unavailable, so two of the three requested products remain and "noads" moves to
    // index 0. It has no entry under "products" and takes the default price.
    Connect({{"unavailable", {"gem"}}, {"products", {{"vip", {{"price", 3.5}, {"currency", "EUR"}}}}}});

    ASSERT_TRUE(connected);
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[0].id, "noads");
    EXPECT_EQ(catalogue[0].localizedPrice, "$0.99");
    // The number is printed with two decimals after the currency code: 3.5 in EUR becomes "EUR
    // 3.50".
    EXPECT_EQ(catalogue[1].localizedPrice, "EUR 3.50");
}

TEST_F(StoreBillingTest, ReceiptsAreStoreShapedJsonWithTheToken) {
    Connect({});
    StoreBilling::Purchase("gem");
    RunFor(1.f);

    ASSERT_EQ(transactions.size(), 1u);
    const auto receipt = nlohmann::json::parse(transactions[0].receipt);
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    EXPECT_EQ(receipt["TransactionID"], transactions[0].orderId);
    // The receipt nests JSON as text: "Payload" is a string to parse again, and its "json" field
    // is another. Reading the purchase takes three parses in all.
    const auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    const auto purchase = nlohmann::json::parse(payload["json"].get<std::string>());
    EXPECT_EQ(purchase["productId"], "gem");
    EXPECT_EQ(purchase["purchaseToken"], transactions[0].purchaseToken);
    EXPECT_TRUE(payload["signature"].is_string());
}

TEST_F(StoreBillingTest, OnlyDurablesAreRestoredAndSubscriptionsRenewForEverByDefault) {
    Connect({{"products", {{"vip", {{"periodSeconds", 10}}}}}});
    StoreBilling::Purchase("gem");
    StoreBilling::Purchase("noads");
    StoreBilling::Purchase("vip");
    RunFor(1.f);
    StoreBilling::Restore();
    RunFor(1.f);
    // With a 10 s period, the 32 s run since the purchases hold three renewals, at about 10, 20
    // and 30 s. No limit is configured, so "vip" renews each time.
    RunFor(30.f);

    EXPECT_THAT(heard, ElementsAre("bought gem", "bought noads", "bought vip", "restored noads",
                                   "restored vip", "restore ok", "renewed vip", "renewed vip",
                                   "renewed vip"));
    EXPECT_THAT(StoreBilling::Calls(),
                ElementsAre("Connect", "Purchase gem", "Purchase noads", "Purchase vip", "Restore"));
}

} // namespace
} // namespace sdk
