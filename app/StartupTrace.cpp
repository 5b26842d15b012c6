#include "app/StartupTrace.h"

#include "engine/time/Time.h"
#include "game/startup/StartupModule.h"
#include "sdk/SdkTrace.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace app {

struct StartupTrace::Sinks {
    /// Simulated seconds, to the tenth of a millisecond.
    static double Now() { return std::round(engine::Time::UnscaledElapsed() * 1e4) / 1e4; }

    TimelineSink timeline;
    std::FILE* file = nullptr;

    void Write(nlohmann::ordered_json line) const {
        if (!file) return;
        const std::string text = line.dump() + "\n";
        std::fwrite(text.data(), 1, text.size(), file);
    }
};

StartupTrace::StartupTrace(TimelineSink timeline, const std::string& traceFile)
    : sinks_(std::make_shared<Sinks>()) {
    sinks_->timeline = std::move(timeline);
    if (traceFile.empty()) return;
    sinks_->file = std::fopen(traceFile.c_str(), "w");
    if (!sinks_->file) error_ = "cannot write '" + traceFile + "': " + std::strerror(errno);
}

StartupTrace::~StartupTrace() {
    sdk::SdkTrace::SetSink({});
    if (sinks_->file) std::fclose(sinks_->file);
    sinks_->file = nullptr;
    sinks_->timeline = {};
}

void StartupTrace::Attach() {
    const std::weak_ptr<Sinks> weak = sinks_;
    const auto modules = game::StartupModules::Shipped();
    for (const auto* module : modules.All()) {
        module->whenReady([weak, name = module->name,
                           reason = module->failureReason](framework::InitializationResult result) {
            const auto sinks = weak.lock();
            if (!sinks) return;
            const double t = Sinks::Now();
            const std::string resultName = framework::EnumName(result);
            const std::string why =
                result == framework::InitializationResult::Initialized ? std::string() : reason();
            if (sinks->timeline) {
                char stamp[24];
                std::snprintf(stamp, sizeof stamp, "[%8.3f] start-up: ", t);
                sinks->timeline(stamp + name + " " + resultName +
                                (why.empty() ? "" : " (" + why + ")"));
            }
            sinks->Write(
                {{"t", t},
                 {"module", name},
                 {"result", resultName},
                 {"reason", why.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(why)}});
        });
    }
    if (!sinks_->file) return;
    sdk::SdkTrace::SetSink([weak](std::string_view sdkName, std::string_view call,
                                  const nlohmann::json& args) {
        if (const auto sinks = weak.lock()) {
            sinks->Write({{"t", Sinks::Now()}, {"sdk", sdkName}, {"call", call}, {"args", args}});
        }
    });
}

} // namespace app
