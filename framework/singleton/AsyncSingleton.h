#pragma once

#include "framework/module/IAsyncInitialize.h"
#include "framework/singleton/AsyncInitState.h"
#include "framework/singleton/Singleton.h"

namespace framework {

/// A plain singleton with a one-shot asynchronous initialisation: the first reported result makes
/// it ready for good, and later reports are ignored.
///
/// Derived classes override `Initialize(setResult)` and add `using AsyncSingleton<T>::Initialize;`
/// so that the public `Initialize()` stays visible beside it.
template <class T> class AsyncSingleton : public Singleton<T>, public IAsyncInitialize {
public:
    using SetResult = std::function<void(InitializationResult)>;

    /// Runs the initialisation body; there is no guard, each call runs it again.
    void Initialize() {
        Initialize([this](InitializationResult result) { init_.Report(result); });
    }
    bool IsReady() const { return init_.IsReady(); }
    void WhenReady(std::function<void(InitializationResult)> callback) override {
        init_.WhenReady(std::move(callback));
    }

protected:
    AsyncSingleton() = default;

    /// The initialisation body; reports its result through `setResult`, at once or later.
    virtual void Initialize(SetResult setResult) = 0;

private:
    AsyncInitState init_{AsyncInitState::LaterReports::Ignored};
};

} // namespace framework
