#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "framework/log/LogManager.h"
#include "framework/module/Module.h"
#include "framework/module/SDKBridge.h"
#include "framework/module/Service.h"

#include <functional>
#include <memory>

namespace framework_testing {

using framework::InitializationResult;

/// Read from "Config/TestModuleConfig".
struct TestModuleConfig : framework::ModuleConfig {
    bool IsEnabled = true;
    bool NeedsInternet = false;

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return NeedsInternet; }

    static void DescribeFields(engine::FieldList<TestModuleConfig>& list) {
        ModuleConfig::DescribeFields(list);
        list.Add("Enabled", &TestModuleConfig::IsEnabled)
            .Add("InternetRequired", &TestModuleConfig::NeedsInternet);
    }
};

class TestModule;

class TestModuleDebugger
    : public framework::ModuleDebugger<TestModuleDebugger, TestModule, TestModuleConfig> {
public:
    int optionalBuilds = 0;
    int counter = 0;
    using ModuleDebugger::RefreshOptionalContainer;

protected:
    void InitializeOptionalParameters() override {
        ++optionalBuilds;
        AddOptionalView<int>(
            "Counter", [this] { return counter; }, {}, 2);
        AddOptionalButton(
            "Bump", [this] { ++counter; }, 1);
    }
};

/// A lifecycle body that keeps its `setResult` and runs what the test asks of it.
template <class Base> class Recorded : public Base {
public:
    using Base::Initialize;
    using SetResult = framework::InitializationLifecycle::SetResult;

    SetResult report;
    int runs = 0;
    std::function<void()> body;

    const framework::ILog& Logger() const override { return *logger_; }
    /// Makes the protected setters of the base reachable from the tests.
    void Fail(framework::FailureReason reason) {
        this->SetFailureReason(reason);
        report(InitializationResult::FailedToInitialize);
    }

protected:
    explicit Recorded(const std::string& loggerName)
        : logger_(framework::LogManager::GetLogger(loggerName)) {}

    void Initialize(SetResult setResult) override {
        ++runs;
        report = std::move(setResult);
        if (body) body();
    }

private:
    std::shared_ptr<framework::Logger> logger_;
};

class TestModule
    : public Recorded<framework::Module<TestModule, TestModuleConfig, TestModuleDebugger>> {
public:
    TestModule() : Recorded("TestModule") {}
};

class TestService
    : public Recorded<
          framework::Service<TestService, TestModule, TestModuleConfig, TestModuleDebugger>> {
public:
    TestService() : Recorded("TestModule-Vendor") {}
    using ServiceLifecycle::StartTimeout;
    using ServiceLifecycle::StopTimeout;
    int registrations = 0;

protected:
    void RegisterToModule() override { ++registrations; }
};

/// A second service on the same module, to share its timeout window.
class OtherService
    : public Recorded<
          framework::Service<OtherService, TestModule, TestModuleConfig, TestModuleDebugger>> {
public:
    OtherService() : Recorded("TestModule-Other") {}
    using ServiceLifecycle::StartTimeout;

protected:
    void RegisterToModule() override {}
};

class TestBridge : public Recorded<framework::SDKBridge<TestBridge>> {
public:
    TestBridge() : Recorded("Test Bridge") {}
};

} // namespace framework_testing
