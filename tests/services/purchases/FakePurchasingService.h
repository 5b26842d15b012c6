/*
 * Replaces the store with an object the test controls: requests are only recorded, and products
 * come from a list the test fills. Callbacks given to WhenReady wait until Answer supplies a
 * result; after that, new ones are called at once. Purchase and restore requests raise no events,
 * so a test that wants an outcome raises it through the event accessors.
 */
#pragma once

#include "services/purchases/IPurchasingService.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services::testing_purchases {

/// A purchasing service whose start the test answers; it records the requests it was handed.
class FakePurchasingService : public IPurchasingService {
public:
    int initializeCalls = 0;
    int restoreRequests = 0;
    std::vector<std::string> purchaseRequests;
    // Holds one tag list per request, at the same index as its product id in purchaseRequests.
    std::vector<std::vector<std::string>> purchaseTags;
    std::vector<IapProduct> catalogue;

    // Stores the result before running the callbacks, so one that calls Ready or WhenReady already
    // sees it. Moving the list out empties it, so a second Answer changes the result without
    // calling the same callbacks again.
    void Answer(framework::InitializationResult result) {
        result_ = result;
        auto waiting = std::move(waiting_);
        for (auto& callback : waiting) callback(result);
    }

    BusyStateEvent& BusyStateChanged() override { return busy_; }
    PurchaseSuccessEvent& Purchased() override { return purchased_; }
    PurchaseFailEvent& Failed() override { return failed_; }
    RestoreEvent& RestoreSuccess() override { return restoreSuccess_; }
    RestoreEvent& RestoreFailed() override { return restoreFailed_; }
    ProductExpireEvent& Expired() override { return expired_; }
    // False both before an answer and after a failed one, because an empty optional equals no
    // result.
    bool Ready() const override { return result_ == framework::InitializationResult::Initialized; }
    IapStore Store() const override { return IapStore::GooglePlay; }
    void Initialize() override { ++initializeCalls; }
    void WhenReady(std::function<void(framework::InitializationResult)> callback) override {
        // Tests whether an answer exists, not whether it was a success; a failure is passed on at
        // once too.
        if (result_)
            callback(*result_);
        else
            waiting_.push_back(std::move(callback));
    }
    void RequestRestore() override { ++restoreRequests; }
    void RequestPurchase(const std::string& productId,
                         const std::vector<std::string>& tags) override {
        purchaseRequests.push_back(productId);
        purchaseTags.push_back(tags);
    }
    std::vector<IapProduct> GetProducts(const ProductFilter& filter) const override {
        std::vector<IapProduct> products;
        for (const auto& product : catalogue)
            if (!filter || filter(product)) products.push_back(product);
        return products;
    }
    std::optional<IapProduct> GetProduct(const std::string& productId) const override {
        for (const auto& product : catalogue)
            if (product.id == productId) return product;
        return std::nullopt;
    }

private:
    std::optional<framework::InitializationResult> result_;
    std::vector<std::function<void(framework::InitializationResult)>> waiting_;
    BusyStateEvent busy_;
    PurchaseSuccessEvent purchased_;
    PurchaseFailEvent failed_;
    RestoreEvent restoreSuccess_;
    RestoreEvent restoreFailed_;
    ProductExpireEvent expired_;
};

} // namespace services::testing_purchases
