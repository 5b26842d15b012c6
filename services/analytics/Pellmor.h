#pragma once

#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/Module.h"
#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/IAdmostAnalyticsService.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/PellmorConfig.h"
#include "services/analytics/PellmorDebugger.h"

#include <memory>
#include <vector>

namespace services {

/// The analytics module: keeps the registered analytics services, starts them once the data-usage
/// consent module has answered, and turns ready when every service has answered, failures
/// included. Callers reach a service by its interface through `Service<T>()`; the interfaces of
/// the services the game carries come with this header.
class Pellmor : public framework::Module<Pellmor, PellmorConfig, PellmorDebugger> {
public:
    static constexpr const char* kLoggerName = "Pellmor";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};

    using Module::Initialize;

    /// Appends the service, or warns when that very object is registered already.
    static void RegisterService(const std::shared_ptr<IAnalyticsService>& service);
    /// Every registered service, in registration order (which no caller may rely on).
    static const std::vector<std::shared_ptr<IAnalyticsService>>& Services();

    /// The first registered service that is a `T`, or null.
    template <class T> static std::shared_ptr<T> Service() {
        for (const auto& service : Services()) {
            if (auto typed = std::dynamic_pointer_cast<T>(service)) return typed;
        }
        return nullptr;
    }
    template <class T>
    [[deprecated("Use Pellmor.Service instead")]] std::shared_ptr<T> GetService() const {
        return Service<T>();
    }

    const framework::ILog& Logger() const override { return *logger_; }

    /// The start-up hook before the first scene: the debug page, and the start when the settings
    /// say `AutoInitialize`.
    static void RunStartupHook();
    static void RegisterHooks();

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<Pellmor>;
    Pellmor() = default;

    void StartServices();
    void OnServiceAnswered(const std::string& serviceName,
                           framework::InitializationResult result);

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
};

} // namespace services
