#pragma once

#include "engine/routine/Task.h"
#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/SDKBridge.h"

#include <memory>

namespace services {

/// Starts the engine vendor's cloud-services core once per run, on the main thread, in the
/// "production" environment; the services that need it wait for this bridge. After a successful
/// start it sets the Adjust device id as the core's external user id.
class TWEngineServicesBridge : public framework::SDKBridge<TWEngineServicesBridge> {
public:
    static constexpr const char* kLoggerName = "EngineServicesBridge";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    static constexpr const char* kEnvironment = "production";

    using SDKBridge::Initialize;

    /// The start-up hook after the first scene: starts the bridge.
    static void Init();
    /// Registers the hook. The app calls it once before it boots the engine.
    static void RegisterHooks();

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<TWEngineServicesBridge>;
    TWEngineServicesBridge() = default;

    engine::Task<void> Start(SetResult setResult);
    void Fail(const SetResult& setResult);

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
};

} // namespace services
