#pragma once

#include "framework/module/ServiceLifecycle.h"
#include "framework/singleton/Singleton.h"

#include <functional>
#include <memory>

namespace framework {

/// The base of a provider that plugs into a module: no configuration or internet checks, no
/// restart; a start-up timeout of its own (`StartTimeout`).
///
/// `TService` derives from this base with a parameterless constructor, supplies `Logger()`,
/// `RegisterToModule()` and the body `Initialize(setResult)`, and adds
/// `using Service::Initialize;` beside that override. The other parameters name the owning
/// module as for `Module`. A service is started by its module, never by itself.
template <class TService, class TModule, class TModuleConfig, class TModuleDebugger>
class Service : public Singleton<TService>, public ServiceLifecycle {
public:
    /// The owning module's instance and configuration.
    static TModule& Module() { return TModule::Instance(); }
    static std::shared_ptr<TModuleConfig> ModuleConfig() { return TModule::Config(); }

    /// The service's start-up hook (before the first scene loads): `beforeRegistering` when given
    /// (a service that hands its own configuration to remote configuration), then
    /// `RegisterToModule()`.
    static void RunStartupHook(const std::function<void()>& beforeRegistering = {}) {
        if (beforeRegistering) beforeRegistering();
        static_cast<Service&>(Singleton<TService>::Instance()).RegisterToModule();
    }

protected:
    Service() = default;

    /// Hands `Instance()` to the module's registry.
    virtual void RegisterToModule() = 0;
};

} // namespace framework
