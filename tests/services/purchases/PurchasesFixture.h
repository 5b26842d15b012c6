#pragma once

#include "framework/holdra/Holdra.h"
#include "services/purchases/Tradwin.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/services/purchases/FakePurchasingService.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services::testing_purchases {

/// The test catalogue: "com.q.noads" (non-consumable: 5 hints, 100 coins given and forgotten),
/// "com.q.hintpack" (consumable: 10 hints), "com.q.vip" (subscription: 3 hints, 2 keys) and
/// "com.q.ultra" (non-consumable: 20 hints), each owned through an item of its own id; "hints",
/// "coins" and "keys" are unlimited items.
class PurchasesTest : public framework_testing::FrameworkTest {
protected:
    static constexpr const char* kNoAds = "com.q.noads";
    static constexpr const char* kHintPack = "com.q.hintpack";
    static constexpr const char* kVip = "com.q.vip";
    static constexpr const char* kUltra = "com.q.ultra";

    PurchasesTest() {
        nlohmann::json database = nlohmann::json::object();
        for (const std::string id : {kNoAds, kHintPack, kVip, kUltra, "hints", "coins", "keys"}) {
            const bool limited = id.rfind("com.q.", 0) == 0 && id != kHintPack;
            WriteResource("Items/" + id,
                          {{"id", id}, {"title", id}, {"maxQuantity", limited ? 1 : 0}});
            database[id] = "Items/" + id;
        }
        WriteResource("Config/HoldraConfig",
                      {{"Enabled", true}, {"itemDatabase", database}, {"initialInventory", {}}});
        WriteTradwinConfig();
    }

    static nlohmann::json Reward(const std::string& item, int quantity, bool giveAndForget = false) {
        return {{"item", item}, {"quantity", quantity}, {"giveAndForget", giveAndForget}};
    }
    static nlohmann::json Product(const std::string& id, ProductType type, nlohmann::json rewards) {
        return {{"id", id},
                {"type", static_cast<int>(type)},
                {"itemId", id},
                {"rewards", std::move(rewards)},
                {"metadata",
                 {{"title", id}, {"price", 1.99}, {"isoCurrencyCode", "EUR"},
                  {"localizedPriceString", "1,99 €"}}}};
    }
    /// The reward lists are spelled as arrays: a braced list of one JSON value initialises a
    /// JSON parameter as that value with clang, as a one-element array with g++.
    static nlohmann::json Catalogue() {
        using nlohmann::json;
        return json::array(
            {Product(kNoAds, ProductType::NonConsumable,
                     json::array({Reward("hints", 5), Reward("coins", 100, true)})),
             Product(kHintPack, ProductType::Consumable, json::array({Reward("hints", 10)})),
             Product(kVip, ProductType::Subscription,
                     json::array({Reward("hints", 3), Reward("keys", 2)})),
             Product(kUltra, ProductType::NonConsumable, json::array({Reward("hints", 20)}))});
    }

    /// Writes "Config/TradwinConfig" with `changes` over the test catalogue.
    void WriteTradwinConfig(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json config{{"Enabled", true}, {"products", Catalogue()}};
        config.update(changes);
        WriteResource("Config/TradwinConfig", config);
    }

    /// The catalogue's product of that id.
    static IapProduct ProductOf(const std::string& id) {
        for (const auto& product : Tradwin::Config()->Products())
            if (product.id == id) return product;
        ADD_FAILURE() << id << " is not in the test catalogue";
        return {};
    }
    static PurchaseInfo Info(const std::string& id) {
        PurchaseInfo info;
        info.PurchasedProduct = ProductOf(id);
        return info;
    }

    /// Registers `service` and starts the inventory and the module, the service answering
    /// `Initialized`.
    void StartWith(const std::shared_ptr<FakePurchasingService>& service) {
        Tradwin::RegisterService(service);
        framework::Holdra::Instance().Initialize();
        Tradwin::Instance().Initialize();
        service->Answer(framework::InitializationResult::Initialized);
    }

    /// The owned quantity of each item of `ids`, zeros left out.
    static std::map<std::string, std::int32_t> Owned() {
        std::map<std::string, std::int32_t> owned;
        for (const auto& entry : framework::Holdra::GetEntries())
            if (entry.quantity != 0) owned[entry.item->Id()] = entry.quantity;
        return owned;
    }
};

} // namespace services::testing_purchases
