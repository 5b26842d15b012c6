#pragma once

#include "framework/core/TWUtility.h"
#include "framework/module/InitializationLifecycle.h"
#include "framework/module/ModuleConfig.h"
#include "framework/singleton/Singleton.h"

#include <functional>
#include <memory>

namespace framework {

/// The base of a publisher module with a configuration asset and a debug page.
///
/// `TModule` derives from this base with a parameterless constructor, supplies `Logger()` and the
/// body `Initialize(setResult)`, and adds `using Module::Initialize;` beside that override.
/// `TModuleConfig` derives from `ModuleConfig`; `TModuleDebugger` is the module's page
/// (`ModuleDebugger<TModuleDebugger, TModule, TModuleConfig>`).
///
/// A start checks, in order: a configuration asset (else `InvalidConfig`), `Enabled` (else
/// `Disabled`) and, when the configuration needs the internet, the reachability (else a Warn
/// line, `NoInternet`, and a restart as soon as the device is reachable again, after which the
/// lines carry "Late").
template <class TModule, class TModuleConfig, class TModuleDebugger>
class Module : public Singleton<TModule>, public InitializationLifecycle {
public:
    /// The shared configuration asset; none while "Config/<TModuleConfig>" is missing (looked up
    /// again at the next read).
    static std::shared_ptr<TModuleConfig> Config() {
        return TWUtility::LoadConfig<TModuleConfig>();
    }

    using InitializationLifecycle::LateInitialized;
    using InitializationLifecycle::WhenFailedToInitialize;
    using InitializationLifecycle::WhenInitialized;

    /// The module's start-up hook: builds its debug page, hands the configuration to
    /// `registerConfig` when given (the modules whose configuration remote configuration learns
    /// here), and starts the module when the configuration says `AutoInitialize` (logging
    /// "Auto Initializing" at Info). Without a configuration asset it starts nothing.
    static void RunStartupHook(
        const std::function<void(const std::shared_ptr<TModuleConfig>&)>& registerConfig = {}) {
        InitializationLifecycle& module = Singleton<TModule>::Instance();
        static_cast<Module&>(module).InitializeDebugger();
        if (registerConfig) registerConfig(Config());
        if (auto config = Config(); config && config->AutoInitialize) {
            module.Logger().Info("Auto Initializing");
            module.Initialize();
        }
    }

protected:
    Module()
        : InitializationLifecycle(Kind::Module,
                                  [] { return std::static_pointer_cast<ModuleConfig>(Config()); }) {
    }

    void InitializeDebugger() { TModuleDebugger::Instance().Initialize(); }
};

} // namespace framework
