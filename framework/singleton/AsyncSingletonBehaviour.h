#pragma once

#include "framework/module/IAsyncInitialize.h"
#include "framework/singleton/AsyncInitState.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace framework {

/// A scene singleton (see `SingletonBehaviour`) with a one-shot asynchronous initialisation: the
/// first reported result makes it ready and raises the state event; later reports only update
/// `State`. Readiness is told by `IsReady`, never by `State` (which reads `FailedToInitialize`
/// before any report).
///
/// Derived classes override `Initialize(setResult)` and add
/// `using AsyncSingletonBehaviour<T>::Initialize;` so the public `Initialize()` stays visible.
template <class T>
class AsyncSingletonBehaviour : public SingletonBehaviour<T>, public IAsyncInitialize {
public:
    using SetResult = std::function<void(InitializationResult)>;

    /// Runs the initialisation body; there is no guard, each call runs it again.
    void Initialize() {
        Initialize([this](InitializationResult result) { init_.Report(result); });
    }
    bool IsReady() const { return init_.IsReady(); }
    Subject<InitializationResult>& State() { return init_.State(); }
    void WhenReady(std::function<void(InitializationResult)> callback) override {
        init_.WhenReady(std::move(callback));
    }
    void WhenInitialized(std::function<void()> callback) {
        init_.WhenInitialized(std::move(callback));
    }
    void WhenFailedToInitialize(std::function<void()> callback) {
        init_.WhenFailedToInitialize(std::move(callback));
    }

protected:
    /// The initialisation body; reports its result through `setResult`, at once or later.
    virtual void Initialize(SetResult setResult) = 0;

private:
    AsyncInitState init_{AsyncInitState::LaterReports::Stored};
};

} // namespace framework
