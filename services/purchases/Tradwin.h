#pragma once

#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/Module.h"
#include "services/purchases/IPurchasingService.h"
#include "services/purchases/TradwinConfig.h"
#include "services/purchases/TradwinDebugger.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

/// The purchase module: the catalogue, and the one door between the game and the purchasing
/// service. Ownership is the inventory's: a product is owned while `Holdra` holds its item, and
/// the module's own handlers grant and take back those items.
///
/// The module's events relay the registered service's. Its reward routine is the first handler
/// of `Purchased` (subscribed once per process, at the first subscription or at the start), so
/// items are in the inventory before any other handler runs; at the start come, in order, the
/// failure analytics on `Failed`, the reward routine, the purchase analytics on `Purchased` and
/// the expiry routine on `Expired`. Handlers added on the service directly are outside this
/// order. Everything runs on the main thread.
class Tradwin : public framework::Module<Tradwin, TradwinConfig, TradwinDebugger> {
public:
    static constexpr const char* kLoggerName = "Tradwin";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};

    using Module::Initialize;

    /// Keeps the first service registered; later ones are ignored.
    static void RegisterService(std::shared_ptr<IPurchasingService> service);
    /// The registered service, or null.
    static const std::shared_ptr<IPurchasingService>& Service();

    static BusyStateEvent& BusyStateChanged();
    /// Subscribing here first subscribes the reward routine.
    static PurchaseSuccessEvent& Purchased();
    static PurchaseFailEvent& Failed();
    static RestoreEvent& RestoreSuccess();
    static RestoreEvent& RestoreFailed();
    static ProductExpireEvent& Expired();

    /// Hands the purchase to the service when the module is ready (else an error line and
    /// false); true says only that the request was handed on.
    static bool TryPurchase(const std::string& productId, const std::vector<std::string>& tags);
    static bool TryRestore();
    /// The service's products that pass `filter`; none before the module is ready or while the
    /// device is offline (with an error line).
    static std::optional<std::vector<IapProduct>> GetProducts(const ProductFilter& filter);
    static std::optional<IapProduct> GetProduct(const std::string& productId);
    /// True while the inventory holds the product's item; false, with an error line, for a
    /// product without item, and false for an unassigned product (no id).
    static bool IsPurchased(const IapProduct& product);

    /// Grants a completed purchase: nothing for a renewal; a durable product already held tops
    /// the non-give-and-forget reward items up to the sum over all owned durable products; else
    /// the product's item and its rewards (give-and-forget ones only on a player's action).
    static void AddPurchasedItemsToHoldra(const PurchaseInfo& info, bool isUserAction,
                                          bool isRenewal);
    /// Takes the product's items back, and their non-give-and-forget rewards as many times.
    static void RemoveRewardsFromIAPRefundOrExpiration(const IapProduct& product);
    static void SendInAppPurchaseAnalytics(const PurchaseInfo& info, bool notifyUser,
                                           bool isRenewal);
    static void SendInAppPurchaseFailureAnalytics(const IapProduct& product,
                                                  PurchaseFailReason failReason, bool notifyUser);

    /// The start-up hook, after the first scene has loaded: the debug page, and the start when
    /// the settings say `AutoInitialize`.
    static void RunStartupHook();
    /// Registers the hook. The app calls it once before it boots the engine.
    static void RegisterHooks();

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<Tradwin>;
    Tradwin() = default;

    static void SubscribeRewardRoutine();
    /// The readiness gate of `TryPurchase` and `TryRestore`.
    static bool IsReadyFor(const std::string& sender);
    /// The lookup gate: ready and online.
    static bool CanLookUp(const std::string& offlineLine);
    void StartService();

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
};

} // namespace services
