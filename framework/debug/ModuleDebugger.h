#pragma once

#include "engine/extras/console/ConsoleOption.h"
#include "engine/extras/console/ConsoleOptionContainer.h"
#include "engine/extras/console/DebugConsole.h"
#include "engine/object/TypeNames.h"
#include "engine/routine/Waits.h"
#include "framework/module/InitializationLifecycle.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/singleton/Singleton.h"
#include "framework/text/TextValue.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace framework {

/// The base of a module's page in the debug console, under a category named after the module.
///
/// The page shows six required rows ("Enabled", "Ready", "State", "FailureReason", an
/// "Initialize" button unless the module starts itself, "InitializationDuration"), ahead of
/// everything else in the category, and a group of optional rows that the derived page defines
/// (`InitializeOptionalParameters`), collapsed behind an "ExpandOptions" button at first.
/// `Initialize()` builds the page 5 s of real time later, and only if the console has been set up
/// by then; nothing retries by itself.
///
/// `TModuleDebugger` derives from this base with a parameterless constructor; `TModule` is the
/// module (a `Module`) and `TModuleConfig` its configuration.
template <class TModuleDebugger, class TModule, class TModuleConfig>
class ModuleDebugger : public Singleton<TModuleDebugger> {
public:
    /// Seconds of real time between the request and the build.
    static constexpr double kBuildDelaySeconds = 5.0;

    /// Asks for the page to be built (through the main-thread dispatcher, so a start-up hook may
    /// call it before the first scene). Once built, nothing more happens; a request whose build
    /// found no console may be made again. Of several requests the first build to find the
    /// console builds the page; the later ones find it built and add nothing.
    void Initialize() {
        if (initialized_) return;
        if (auto dispatcher = MainThreadDispatcher::Instance()) dispatcher->Enqueue(Build());
    }

protected:
    ModuleDebugger()
        : OptionalContainer(std::make_shared<engine::ConsoleOptionContainer>()),
          addOptionalContainer_(std::make_shared<engine::ConsoleOptionContainer>()) {}

    static TModule& Module() { return TModule::Instance(); }
    static std::shared_ptr<TModuleConfig> ModuleConfig() { return TModule::Config(); }

    /// Adds the required rows, the two group buttons, and the collapsed group. Pages that extend
    /// it call the base.
    virtual void InitializeRequiredParameters() {
        constexpr int kFirst = std::numeric_limits<int>::min();
        AddRequiredView<bool>(
            "Enabled",
            [] {
                auto config = ModuleConfig();
                return config && config->Enabled();
            },
            [](bool enabled) {
                if (auto config = ModuleConfig()) config->SetEnabled(enabled);
            },
            kFirst);
        AddRequiredView<bool>(
            "Ready", [] { return Lifecycle().Ready(); }, {}, kFirst + 1);
        AddRequiredView<std::string>(
            "State", [] { return EnumName(Lifecycle().State().Value()); }, {}, kFirst + 2);
        AddRequiredView<std::string>(
            "FailureReason", [] { return EnumName(Lifecycle().FailureReason()); }, {}, kFirst + 3);
        auto config = ModuleConfig();
        if (!config || !config->AutoInitialize)
            AddRequiredButton(
                "Initialize", [] { Lifecycle().Initialize(); }, kFirst + 4);
        AddRequiredView<double>(
            "InitializationDuration", [] { return Lifecycle().InitializationDuration(); }, {},
            kFirst + 5);

        AddButton(addOptionalContainer_, "ExpandOptions", [this] { ExpandOptions(); });
        AddButton(OptionalContainer, "CollapseOptions", [this] { CollapseOptions(); });
        engine::DebugConsole::Current().AddOptionContainer(addOptionalContainer_);
    }

    /// Adds the page's optional rows (`AddOptionalView`, `AddOptionalButton`).
    virtual void InitializeOptionalParameters() = 0;

    /// A value row straight in the console; without a setter it is read-only. Truth values,
    /// numbers and text show as the console writes them; any other value shows its text form
    /// (read-only).
    template <class T>
    void AddRequiredView(const std::string& name, std::function<T()> getter,
                         std::function<void(T)> setter = {}, int sortPriority = 0) {
        engine::DebugConsole::Current().AddOption(
            MakeView<T>(name, std::move(getter), std::move(setter), sortPriority));
    }
    void AddRequiredButton(const std::string& name, std::function<void()> callback,
                           int sortPriority = 0) {
        engine::DebugConsole::Current().AddOption(
            MakeButton(name, std::move(callback), sortPriority));
    }
    /// A value row in `OptionalContainer`, typed as for `AddRequiredView`.
    template <class T>
    void AddOptionalView(const std::string& name, std::function<T()> getter,
                         std::function<void(T)> setter = {}, int sortPriority = 0) {
        OptionalContainer->AddOption(
            MakeView<T>(name, std::move(getter), std::move(setter), sortPriority));
    }
    void AddOptionalButton(const std::string& name, std::function<void()> callback,
                           int sortPriority = 0) {
        AddButton(OptionalContainer, name, std::move(callback), sortPriority);
    }
    void AddButton(const std::shared_ptr<engine::ConsoleOptionContainer>& container,
                   const std::string& name, std::function<void()> callback, int sortPriority = 0) {
        container->AddOption(MakeButton(name, std::move(callback), sortPriority));
    }

    /// Rebuilds the optional rows: keeps only the first ("CollapseOptions"), collapses the page,
    /// then asks the page for its optional rows again.
    void RefreshOptionalContainer() {
        const auto count = OptionalContainer->Options().size();
        for (std::size_t i = 1; i < count; ++i)
            OptionalContainer->RemoveOption(OptionalContainer->Options()[1]);
        CollapseOptions();
        InitializeOptionalParameters();
    }

    /// The collapse button and the page's optional rows; shown while expanded.
    std::shared_ptr<engine::ConsoleOptionContainer> OptionalContainer;

private:
    static InitializationLifecycle& Lifecycle() { return Module(); }
    static std::string Category() { return engine::ReadableTypeName(typeid(TModule)); }

    template <class T>
    static std::shared_ptr<engine::ConsoleOption>
    MakeView(const std::string& name, std::function<T()> getter, std::function<void(T)> setter,
             int sortPriority) {
        if constexpr (engine::ConsoleValueType<T>) {
            return engine::ConsoleOption::Value<T>({.name = name,
                                                    .getter = std::move(getter),
                                                    .setter = std::move(setter),
                                                    .category = Category(),
                                                    .sortPriority = sortPriority});
        } else {
            return engine::ConsoleOption::Value<std::string>(
                {.name = name,
                 .getter = [getter = std::move(getter)] { return TextValue(getter()).Text(); },
                 .category = Category(),
                 .sortPriority = sortPriority});
        }
    }
    static std::shared_ptr<engine::ConsoleOption>
    MakeButton(const std::string& name, std::function<void()> callback, int sortPriority) {
        return engine::ConsoleOption::Button({.name = name,
                                              .action = std::move(callback),
                                              .category = Category(),
                                              .sortPriority = sortPriority});
    }

    engine::Routine Build() {
        co_await engine::WaitRealtime(kBuildDelaySeconds);
        if (initialized_ || !engine::DebugConsole::Current().IsSetUp()) co_return;
        InitializeRequiredParameters();
        InitializeOptionalParameters();
        initialized_ = true;
    }

    void ExpandOptions() {
        auto& console = engine::DebugConsole::Current();
        console.AddOptionContainer(OptionalContainer);
        console.RemoveOptionContainer(addOptionalContainer_);
    }
    void CollapseOptions() {
        auto& console = engine::DebugConsole::Current();
        console.RemoveOptionContainer(OptionalContainer);
        console.AddOptionContainer(addOptionalContainer_);
    }

    /// The expand button alone; shown while collapsed.
    std::shared_ptr<engine::ConsoleOptionContainer> addOptionalContainer_;
    bool initialized_ = false;
};

} // namespace framework
