// Stands in for the remote-configuration module with the least its callers need for now.
#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "framework/log/LogManager.h"
#include "framework/module/Module.h"

#include <memory>
#include <vector>

namespace services {

/// Read from "Config/DorvishConfig"; none is shipped yet.
struct DorvishConfig : framework::ModuleConfig {
    bool IsEnabled = true;

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return false; }

    static void DescribeFields(engine::FieldList<DorvishConfig>& list) {
        ModuleConfig::DescribeFields(list);
        list.Add("Enabled", &DorvishConfig::IsEnabled);
    }
};

class Dorvish;

class DorvishDebugger : public framework::ModuleDebugger<DorvishDebugger, Dorvish, DorvishConfig> {
protected:
    void InitializeOptionalParameters() override {}
};

/// The remote-configuration module. No provider is registered yet, so a start fails at once
/// (a wait answers then) and no remote value overwrites a configuration.
class Dorvish : public framework::Module<Dorvish, DorvishConfig, DorvishDebugger> {
public:
    using Module::Initialize;

    /// Adds a configuration asset to the list remote values will overwrite; one already listed
    /// is ignored, a missing one is refused with an error line.
    static void RegisterConfig(const std::shared_ptr<void>& config);
    /// The configuration assets registered so far, in order.
    static const std::vector<std::shared_ptr<void>>& RegisteredConfigs();

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    std::vector<std::shared_ptr<void>> configs_;
    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger("Dorvish");
};

} // namespace services
