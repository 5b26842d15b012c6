#pragma once

#include "framework/log/LogManager.h"
#include "framework/module/SDKBridge.h"

#include <memory>

namespace services::testing_analytics {

/// An SDK bridge whose start the test finishes by hand.
class TestBridge : public framework::SDKBridge<TestBridge> {
public:
    using SDKBridge::Initialize;

    /// Starts the bridge when it has not started, then reports `result`.
    void Finish(framework::InitializationResult result) {
        if (!setResult_) Initialize();
        setResult_(result);
    }

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override { setResult_ = std::move(setResult); }

private:
    friend class framework::Singleton<TestBridge>;
    TestBridge() = default;

    SetResult setResult_;
    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger("TestBridge");
};

} // namespace services::testing_analytics
