#pragma once

#include "framework/log/LogManager.h"
#include "framework/module/InitializationLifecycle.h"

#include <memory>

namespace testing_remoteconfig {

using framework::InitializationResult;

/// An SDK start-up bridge the test answers by hand.
class TestBridge : public framework::InitializationLifecycle {
public:
    TestBridge() : InitializationLifecycle(Kind::Service) {}

    /// Starts the bridge and gives it `result` at once.
    void Answer(InitializationResult result) {
        if (State().Value() == InitializationResult::NotInitialized)
            InitializationLifecycle::Initialize();
        if (result == InitializationResult::FailedToInitialize)
            SetFailureReason(framework::FailureReason::ThirdParty);
        setResult_(result);
    }
    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override { setResult_ = std::move(setResult); }

private:
    SetResult setResult_;
    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger("TestBridge");
};

} // namespace testing_remoteconfig
