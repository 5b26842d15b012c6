#pragma once

#include "engine/object/TypeNames.h"
#include "engine/scene/StartupHooks.h"
#include "framework/log/LogManager.h"
#include "framework/module/InitializationResult.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/Pellmor.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace services {

/// The common part of the null analytics services: answers every wait at once with a fixed
/// result, never turns ready, and turns every send into one warning on the logger named after
/// the service's class.
/// `TService` is the deriving class.
template <class TService, class TInterface> class NullAnalyticsService : public TInterface {
public:
    /// Registers the start-up hook (before the first scene) that registers a new `TService`
    /// with the analytics module.
    static void RegisterHooks() {
        engine::StartupHooks::Register(
            engine::StartupPhase::BeforeFirstScene, engine::ReadableTypeName(typeid(TService)),
            [] { Pellmor::RegisterService(std::make_shared<TService>()); });
    }

    void Initialize() override {}
    void SendCustom(const std::string&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    bool Ready() const override { return false; }
    void WhenReady(std::function<void(framework::InitializationResult)> callback) override {
        if (callback) callback(answer_);
    }

protected:
    NullAnalyticsService(const std::string& className, std::string warning,
                         framework::InitializationResult answer)
        : logger_(framework::LogManager::GetLogger(className)), warning_(std::move(warning)),
          answer_(answer) {}

    void WarnNotImported() const { logger_->Warn(warning_); }

private:
    std::shared_ptr<framework::Logger> logger_;
    std::string warning_;
    framework::InitializationResult answer_;
};

} // namespace services
