#pragma once

#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/Service.h"
#include "sdk/store/StoreBilling.h"
#include "services/purchases/IPurchasingService.h"
#include "services/purchases/Tradwin.h"

#include <map>
#include <string>
#include <vector>

namespace services {

/// The purchasing service over the store's billing client: it loads the catalogue's store
/// texts and prices, buys, restores, follows subscription renewals and lapses (keeping
/// `SubscriptionsContainer` in step), and reports everything through the module's events on
/// the main thread. Purchases the player asked for in this run notify the user; restored ones
/// and renewals do not.
class StorePurchasingService
    : public framework::Service<StorePurchasingService, Tradwin, TradwinConfig, TradwinDebugger>,
      public IPurchasingService {
    using Base = framework::Service<StorePurchasingService, Tradwin, TradwinConfig, TradwinDebugger>;

public:
    static constexpr const char* kLoggerName = "StorePurchasingService";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};

    using Base::Initialize;

    BusyStateEvent& BusyStateChanged() override { return busyStateChanged_; }
    PurchaseSuccessEvent& Purchased() override { return purchased_; }
    PurchaseFailEvent& Failed() override { return failed_; }
    RestoreEvent& RestoreSuccess() override { return restoreSuccess_; }
    RestoreEvent& RestoreFailed() override { return restoreFailed_; }
    ProductExpireEvent& Expired() override { return expired_; }
    bool Ready() const override { return framework::InitializationLifecycle::Ready(); }
    IapStore Store() const override { return IapStore::GooglePlay; }
    void Initialize() override { framework::InitializationLifecycle::Initialize(); }
    void WhenReady(std::function<void(framework::InitializationResult)> callback) override {
        framework::InitializationLifecycle::WhenReady(std::move(callback));
    }
    void RequestRestore() override;
    void RequestPurchase(const std::string& productId,
                         const std::vector<std::string>& tags) override;
    std::vector<IapProduct> GetProducts(const ProductFilter& filter) const override;
    std::optional<IapProduct> GetProduct(const std::string& productId) const override;

    /// Registers the start-up hook (before the first scene) that registers the instance with
    /// the purchase module.
    static void RegisterHooks();

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;
    void RegisterToModule() override;

private:
    friend class framework::Singleton<StorePurchasingService>;
    StorePurchasingService() = default;

    const IapProduct* Find(const std::string& productId) const;
    sdk::StoreBilling::Listener Listener();
    void OnConnected(bool connected, const std::vector<sdk::StoreBilling::Product>& products,
                     const SetResult& setResult);
    void ExpireLapsedSubscriptions();
    void OnPurchased(const sdk::StoreBilling::Transaction& transaction, bool notifyUser,
                     bool isRenewal);
    void OnFailed(const std::string& productId, sdk::StoreBilling::Outcome outcome);
    void OnExpired(const std::string& productId);
    void SetBusy(bool isBusy);

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    /// The catalogue with the store's metadata.
    std::vector<IapProduct> products_;
    /// The tags of purchases asked for and not finished, by product id.
    std::map<std::string, std::vector<std::string>> requested_;
    bool busy_ = false;
    BusyStateEvent busyStateChanged_;
    PurchaseSuccessEvent purchased_;
    PurchaseFailEvent failed_;
    RestoreEvent restoreSuccess_;
    RestoreEvent restoreFailed_;
    ProductExpireEvent expired_;
};

} // namespace services
