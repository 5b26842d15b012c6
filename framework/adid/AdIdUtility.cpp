#include "framework/adid/AdIdUtility.h"

#include "engine/native/NativeBridge.h"
#include "framework/core/StaticState.h"
#include "framework/log/LogManager.h"
#include "framework/runtime/MainThreadDispatcher.h"

#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace framework {

namespace {

struct Cache {
    std::mutex mutex;
    // Guarded by the lock: callers on any thread read it.
    std::optional<std::string> id;
    // Main thread only, like the native calls that fill them.
    engine::NativeObject activity;
    engine::NativeObject info;
};

Cache& TheCache() {
    static auto* cache = [] {
        auto* made = new Cache();
        StaticState::Register([made] {
            std::lock_guard lock(made->mutex);
            made->id.reset();
            made->activity = {};
            made->info = {};
        });
        return made;
    }();
    return *cache;
}

std::optional<std::string> KeptId() {
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.id;
}

/// The native steps of a fetch; the error text of the call that threw, if one did.
std::optional<std::string> FetchSteps(Cache& cache, std::optional<std::string>& id) {
    using engine::NativeBridge;
    if (cache.activity.IsNull()) {
        const auto activity =
            NativeBridge::GetStaticField(AdIdUtility::kPlayerClass, "currentActivity");
        if (!activity.Ok()) return activity.error;
        cache.activity = activity.value.AsObject();
    }
    if (cache.info.IsNull()) {
        const auto info = NativeBridge::CallStatic(AdIdUtility::kClientClass,
                                                   "getAdvertisingIdInfo", cache.activity);
        if (!info.Ok()) return info.error;
        cache.info = info.value.AsObject();
    }
    const auto answer = NativeBridge::Call(cache.info, "getId");
    if (!answer.Ok()) return answer.error;
    // A text is the id; the platform answers null when it has none.
    if (std::holds_alternative<std::string>(answer.value.Raw())) id = answer.value.AsString();
    return std::nullopt;
}

/// Runs on the main thread; the id it kept, none when it failed.
std::optional<std::string> Fetch() {
    auto& cache = TheCache();
    std::optional<std::string> id;
    if (const auto failure = FetchSteps(cache, id)) {
        LogManager::GetLogger(AdIdUtility::kLoggerName)
            ->Error("Error while fetching Ad ID", std::runtime_error(*failure));
        id.reset();
    }
    std::lock_guard lock(cache.mutex);
    cache.id = id;
    return id;
}

} // namespace

void AdIdUtility::FetchAndDo(Callback callback) {
    if (const auto id = KeptId(); id && !id->empty()) {
        if (callback) callback(id);
        return;
    }
    const auto dispatcher = MainThreadDispatcher::Instance();
    if (!dispatcher) {
        if (callback) callback(std::nullopt);
        return;
    }
    dispatcher->Enqueue([callback = std::move(callback)] {
        const auto id = Fetch();
        if (callback) callback(id);
    });
}

} // namespace framework
