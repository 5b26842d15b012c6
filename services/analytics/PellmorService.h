#pragma once

#include "engine/scene/StartupHooks.h"
#include "framework/module/Service.h"
#include "services/analytics/Pellmor.h"

#include <functional>
#include <memory>

namespace services {

/// The base of an analytics service that is a framework service of the analytics module:
/// `TInterface`'s start, wait and readiness are the framework's, and registering hands the
/// process-wide instance to the module.
template <class TService, class TInterface>
class PellmorService : public framework::Service<TService, Pellmor, PellmorConfig, PellmorDebugger>,
                       public TInterface {
    using Base = framework::Service<TService, Pellmor, PellmorConfig, PellmorDebugger>;

public:
    using Base::Initialize;

    /// Registers the start-up hook (before the first scene) that registers the instance with
    /// the analytics module.
    static void RegisterHooks() {
        engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene,
                                       TService::kLoggerName, [] { Base::RunStartupHook(); });
    }

    void Initialize() override { framework::InitializationLifecycle::Initialize(); }
    bool Ready() const override { return framework::InitializationLifecycle::Ready(); }
    void WhenReady(std::function<void(framework::InitializationResult)> callback) override {
        framework::InitializationLifecycle::WhenReady(std::move(callback));
    }

protected:
    void RegisterToModule() override { Pellmor::RegisterService(TService::Shared()); }
};

} // namespace services
