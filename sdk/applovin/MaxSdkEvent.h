#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace sdk {

/// A static MAX SDK callback event: handlers may be added from any thread and run, in the order
/// added, on the thread the SDK raises it on. There is no way to remove one.
template <class... Args> class MaxSdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    MaxSdkEvent& operator+=(Handler handler) {
        std::lock_guard lock(mutex_);
        auto list = std::make_shared<List>(handlers_ ? *handlers_ : List{});
        list->push_back(std::move(handler));
        handlers_ = std::move(list);
        return *this;
    }
    void Raise(const Args&... args) const {
        std::shared_ptr<const List> handlers;
        {
            std::lock_guard lock(mutex_);
            handlers = handlers_;
        }
        if (!handlers) return;
        for (const auto& handler : *handlers) handler(args...);
    }
    /// Drops every handler (a fresh process in tests).
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.reset();
    }

private:
    using List = std::vector<Handler>;
    mutable std::mutex mutex_;
    std::shared_ptr<const List> handlers_;
};

} // namespace sdk
