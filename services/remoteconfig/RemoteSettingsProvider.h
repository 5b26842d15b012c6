#pragma once

#include "engine/scene/StartupHooks.h"
#include "framework/module/InitializationLifecycle.h"
#include "framework/module/Service.h"
#include "services/remoteconfig/Dorvish.h"
#include "services/remoteconfig/IRemoteSettingsService.h"

#include <functional>
#include <string>

namespace services {

/// What both remote-configuration providers share: the framework service over `Dorvish`, the
/// provider interface over it, registration under the provider's name, and the SDK start-up
/// bridge the provider waits for before its SDK answers.
///
/// `TProvider` supplies `kName`, `Logger()` and the body `Initialize(setResult)`.
template <class TProvider>
class RemoteSettingsProvider
    : public framework::Service<TProvider, Dorvish, DorvishConfig, DorvishDebugger>,
      public IRemoteSettingsService {
public:
    using Lifecycle = framework::InitializationLifecycle;

    void Initialize() override { Lifecycle::Initialize(); }
    bool Ready() const override { return Lifecycle::Ready(); }
    void WhenReady(std::function<void(framework::InitializationResult)> callback) override {
        Lifecycle::WhenReady(std::move(callback));
    }

    /// The SDK's start-up bridge; set before the provider starts.
    static void SetBridge(Lifecycle& bridge) { TProvider::Instance().bridge_ = &bridge; }
    /// Keeps `bridge` and registers the hook that registers the provider with `Dorvish` before
    /// the first scene loads. The app calls it once before it boots the engine.
    static void RegisterHooks(Lifecycle& bridge) {
        SetBridge(bridge);
        engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene, TProvider::kName,
                                       [] { TProvider::RunStartupHook(); });
    }

protected:
    void RegisterToModule() override { Dorvish::RegisterService(TProvider::kName, *this); }

    /// The bridge given to `SetBridge`.
    Lifecycle& Bridge() const { return *bridge_; }

private:
    Lifecycle* bridge_ = nullptr;
};

} // namespace services
