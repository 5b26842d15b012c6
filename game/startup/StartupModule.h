#pragma once

#include "framework/module/FailureReason.h"
#include "framework/module/IInitializeHandler.h"
#include "framework/module/InitializationResult.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

/// One module as the start-up sequencer drives it: made (`touch`), started, waited for.
struct StartupModule {
    using ReadyCallback = std::function<void(framework::InitializationResult)>;

    std::string name;
    /// Makes the module's instance when it does not exist yet.
    std::function<void()> touch;
    std::function<void()> start;
    /// Calls back with the module's first result, at once when it is in.
    std::function<void(ReadyCallback)> whenReady;
    /// The name of the module's failure reason; empty for modules that keep none.
    std::function<std::string()> failureReason = [] { return std::string(); };

    /// The entry of a module reached through `M::Instance()`; a module that has left its
    /// initial state already is not started again.
    template <class M> static StartupModule Of(std::string name) {
        return {.name = std::move(name),
                .touch = [] { M::Instance(); },
                .start =
                    [] {
                        auto& module = M::Instance();
                        // A module that started itself from its configuration is not asked
                        // again: a second start only logs an error.
                        if constexpr (requires { module.State().Value(); }) {
                            if (module.State().Value() !=
                                framework::InitializationResult::NotInitialized) {
                                return;
                            }
                        }
                        module.Initialize();
                    },
                .whenReady =
                    [](ReadyCallback callback) { M::Instance().WhenReady(std::move(callback)); },
                .failureReason =
                    [] {
                        if constexpr (std::is_base_of_v<framework::IInitializeHandler, M>) {
                            const framework::IInitializeHandler& handler = M::Instance();
                            return framework::EnumName(handler.FailureReason());
                        } else {
                            return std::string();
                        }
                    }};
    }
};

/// The fourteen modules the sequencer starts.
struct StartupModules {
    StartupModule vigent;
    StartupModule playerDataManager;
    StartupModule dorvish;
    StartupModule privacyPolicy;
    StartupModule nudget;
    StartupModule holdra;
    StartupModule tradwin;
    StartupModule plaudo;
    StartupModule requor;
    StartupModule dataUsageConsentManager;
    StartupModule brisel;
    StartupModule pellmor;
    StartupModule kestrow;
    StartupModule vibrator;

    /// The game's modules.
    static StartupModules Shipped();
    /// Every entry, in the order the step count names them.
    std::vector<const StartupModule*> All() const;
};

} // namespace game
