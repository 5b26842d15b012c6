#pragma once

#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/PellmorService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace framework {
class InitializationLifecycle;
}

namespace services {

/// The analytics module's Firebase Analytics service. It starts once the Firebase bridge has
/// started the Firebase app: sets the user id to Adjust's device id and keeps collection and
/// Google's consent types in line with the consent module.
///
/// Every send runs at once; one that throws (as Firebase does before it is ready) is logged and
/// sent again once the service has initialized. Extra parameters are checked by their exact
/// type: int, float, long, double and text go out (unsigned ones as their signed bits), anything
/// else is dropped with an error line.
class FirebaseAnalyticsService
    : public PellmorService<FirebaseAnalyticsService, IFirebaseAnalyticsService> {
public:
    static constexpr const char* kLoggerName = "Pellmor-Firebase";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    static constexpr const char* kCollectionTemplateId = "diWdt4yLB";
    static constexpr int kGoogleVendorId = 755;
    static inline const std::vector<int> GOOGLE_AD_STORAGE_PURPOSE_IDS{1};
    static inline const std::vector<int> GOOGLE_AD_USER_DATA_PURPOSE_IDS{1, 7};
    static inline const std::vector<int> GOOGLE_AD_PERSONALIZATION_PURPOSE_IDS{3, 4};
    static inline const std::vector<int> GOOGLE_ANALYTICS_STORAGE_PURPOSE_IDS{9, 10};

    /// Asks for Adjust's device id and calls back with it, on any thread.
    using DeviceIdQuery = std::function<void(std::function<void(const std::string&)>)>;

    using PellmorService::Initialize;

    /// The service's start waits for `bridge` (the Firebase bridge) and takes the user id from
    /// `deviceIdQuery` when it is set. Both live for the process.
    void UseBridge(framework::InitializationLifecycle& bridge, DeviceIdQuery deviceIdQuery = {});
    /// `UseBridge`, then the start-up hook that registers the service with the analytics module.
    static void RegisterHooks(framework::InitializationLifecycle& bridge,
                              DeviceIdQuery deviceIdQuery = {});

    void SendCustom(const std::string& eventName,
                    const std::optional<AnalyticsParameters>& parameters = std::nullopt) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& property, const std::string& value) override;
    void SendAppOpen(const Extras& extraParameters = std::nullopt) override;
    void SendAdImpression(double revenue, const std::string& networkName,
                          const std::string& adUnitId, const std::string& adFormat,
                          const std::string& sdkSource, const std::string& currency,
                          const Extras& extraParameters = std::nullopt) override;
    void SendCustomInAppPurchase(const std::string& token, const std::string& itemId,
                                 const std::string& currencyCode, float price,
                                 const Extras& extraParameters = std::nullopt) override;
    void SendEarnVirtualCurrency(const std::string& currency, std::int64_t amount,
                                 const Extras& extraParameters = std::nullopt) override;
    void SendEarnVirtualCurrency(const std::string& currency, double amount,
                                 const Extras& extraParameters = std::nullopt) override;
    void SendLevelStart(const std::string& levelName,
                        const Extras& extraParameters = std::nullopt) override;
    void SendLevelEnd(const std::string& levelName, bool success,
                      const Extras& extraParameters = std::nullopt) override;
    void SendLevelUp(std::int64_t level, const Extras& extraParameters = std::nullopt) override;
    void SendLevelUp(std::int64_t level, const std::string& character,
                     const Extras& extraParameters = std::nullopt) override;
    void SendScreenView(const std::string& screenClass, const std::string& screenName,
                        const Extras& extraParameters = std::nullopt) override;
    void SendSpendVirtualCurrency(const std::string& currency, const std::string& itemName,
                                  std::int64_t amount,
                                  const Extras& extraParameters = std::nullopt) override;
    void SendSpendVirtualCurrency(const std::string& currency, const std::string& itemName,
                                  double amount,
                                  const Extras& extraParameters = std::nullopt) override;
    void SendTutorialBegin(const Extras& extraParameters = std::nullopt) override;
    void SendTutorialEnd(const Extras& extraParameters = std::nullopt) override;

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<FirebaseAnalyticsService>;
    FirebaseAnalyticsService() = default;

    using Parameters = std::vector<sdk::FirebaseAnalytics::Parameter>;
    /// One standard send: the event, its fixed parameters and how its Debug line reads.
    struct Send {
        const char* name;
        /// The guard's warning, before ", produced an exception, sending WhenInitialized".
        std::string failing;
        std::string eventName;
        Parameters fixed;
        /// The level-start and one-value level-up lines end their one fixed line bare.
        bool endLastFixedLine = true;
        /// App open and the tutorial events log without parameters when given no extras.
        bool bareWithoutExtras = false;
    };

    template <class Amount>
    void EarnVirtualCurrency(const std::string& currency, Amount amount,
                             const Extras& extraParameters);
    template <class Amount>
    void SpendVirtualCurrency(const std::string& currency, const std::string& itemName,
                              Amount amount, const Extras& extraParameters);
    void StartWithFirebase();
    void SetConsents();
    void Guarded(const char* sendName, const std::string& failing, std::function<void()> work);
    void Run(Send send, const Extras& extraParameters);
    /// Appends the valid extras to `parameters` and their text to `text`.
    void AddExtras(const AnalyticsParameters& extras, Parameters& parameters,
                   std::string& text) const;

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    framework::InitializationLifecycle* bridge_ = nullptr;
    DeviceIdQuery deviceIdQuery_;
    SetResult _resultCallback;
};

} // namespace services
