#pragma once

#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/SDKBridge.h"

#include <memory>

namespace services {

struct AdmostConfig;

/// Starts the Admost SDK once per run with the player's consent and privacy region, once the
/// consent manager has finished its start (or failed); Admost analytics and Admost remote
/// configuration wait for it. After a successful start it hands the Adjust device id to the SDK.
class TWAdmostBridge : public framework::SDKBridge<TWAdmostBridge> {
public:
    static constexpr const char* kLoggerName = "Admost Bridge";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    /// The consent template of Admost.
    static constexpr const char* ADMOST_TEMPLATE_ID = "Ik9iJOzo5-xucJ";

    /// Whether the player is treated as a child.
    static inline bool IsChildApp = false;

    using SDKBridge::Initialize;

    /// The start-up hook after the first scene: starts the bridge.
    static void Inject();
    /// Registers the hook. The app calls it once before it boots the engine.
    static void RegisterHooks();

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<TWAdmostBridge>;
    TWAdmostBridge() = default;

    void StartSdk();
    void FailWith(framework::FailureReason reason);
    void OnInitialized(bool success, const std::string& message);

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    /// The result callback of the current start.
    SetResult initResult_;
};

} // namespace services
