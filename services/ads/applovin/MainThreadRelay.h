#pragma once

#include "framework/runtime/MainThreadDispatcher.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace services {

/// Turns the MAX SDK's static callbacks into work on the main thread for one owner. The SDK
/// keeps its handlers for good, so each holds the owner weakly: work queued after the owner (and
/// its relay) went does nothing. The dispatcher is created with the relay, on the main thread.
template <class Owner> class MainThreadRelay {
public:
    explicit MainThreadRelay(Owner& owner) : self_(std::make_shared<Owner*>(&owner)) {
        framework::MainThreadDispatcher::Instance();
    }
    MainThreadRelay(const MainThreadRelay&) = delete;
    MainThreadRelay& operator=(const MainThreadRelay&) = delete;

    /// A handler of callbacks that carry an ad unit id first: with `adUnitId`, those of other
    /// units are dropped on the delivering thread; the rest run `handle` on the main thread.
    template <class... Args>
    std::function<void(const std::string&, const Args&...)>
    To(void (Owner::*handle)(const Args&...), std::optional<std::string> adUnitId = {}) const {
        return [plain = ToPlain(handle),
                adUnitId = std::move(adUnitId)](const std::string& unit, const Args&... args) {
            if (adUnitId && unit != *adUnitId) return;
            plain(args...);
        };
    }

    /// A handler of callbacks without an ad unit id.
    template <class... Args>
    std::function<void(const Args&...)> ToPlain(void (Owner::*handle)(const Args&...)) const {
        return [self = std::weak_ptr<Owner*>(self_), handle](const Args&... args) {
            Enqueue([self, handle, args...] {
                if (auto owner = self.lock()) ((**owner).*handle)(args...);
            });
        };
    }

    static void Enqueue(std::function<void()> work) {
        if (auto dispatcher = framework::MainThreadDispatcher::Instance())
            dispatcher->Enqueue(std::move(work));
    }

private:
    std::shared_ptr<Owner*> self_;
};

} // namespace services
