#pragma once

#include "framework/core/DeviceClock.h"
#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/IUserResponseHandler.h"
#include "framework/module/Module.h"
#include "services/update/RequorConfig.h"
#include "services/update/RequorDebugger.h"

#include <memory>
#include <string_view>

namespace services {

/// Asks the player to install a newer version. Once remote configuration has answered, it
/// compares `minimumVersion` with the application's version; when the minimum is higher it
/// opens the update popup. A soft update reports `Initialized` when the player skips it; a
/// forced one never reports, so whatever waits for the module keeps waiting behind the popup.
class Requor : public framework::Module<Requor, RequorConfig, RequorDebugger>,
               public framework::IUserResponseHandler {
public:
    static constexpr const char* kLoggerName = "Requor";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};

    using Module::Initialize;

    /// Whether `minimum` is a higher version than `current`; false when either is not a version
    /// (two to four whole numbers of at least 0 joined by '.', blanks around each and a leading
    /// '+' allowed; a part a version lacks counts below 0).
    static bool IsUpdateRequired(std::string_view minimum, std::string_view current);

    /// Seconds from showing the soft popup to its closing; 0 until one has closed.
    double UserResponseDuration() const override { return userResponseDuration_; }

    /// The start-up hook before the first scene: the debug page, the settings' registration with
    /// remote configuration, and the start when the settings say `AutoInitialize`.
    static void RunStartupHook();
    /// Registers the hook. The app calls it once before it boots the engine.
    static void RegisterHooks();

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<Requor>;
    Requor() = default;

    void Check();
    void OnPopupClosed();

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    SetResult setResult_;
    framework::DeviceClock::TimePoint shownAt_{};
    double userResponseDuration_ = 0.0;
    engine::SubscriptionToken closed_ = 0;
};

} // namespace services
