#pragma once

#include "framework/core/ConcurrentEvent.h"
#include "framework/module/InitializationResult.h"
#include "framework/singleton/Subject.h"

#include <functional>

namespace framework {

/// The one-shot initialisation state of the async singletons: not ready, with `State` reading
/// `FailedToInitialize`, until the first report; that report makes it ready and raises the state
/// event once. What later reports do is the owner's choice (`LaterReports`).
class AsyncInitState {
public:
    enum class LaterReports {
        Ignored, ///< Later reports change nothing.
        Stored,  ///< Later reports are stored in `State` and raise nothing.
    };

    explicit AsyncInitState(LaterReports laterReports) : laterReports_(laterReports) {}

    bool IsReady() const { return ready_; }
    Subject<InitializationResult>& State() { return state_; }

    /// The state report, handed to the initialisation body as its `setResult`.
    void Report(InitializationResult result);

    /// Ready: calls back at once with `State`; else with the first reported result.
    void WhenReady(std::function<void(InitializationResult)> callback);
    /// Ready with `State` `Initialized`: at once; else at the first raise after which `State` is
    /// `Initialized`. The event is raised only by the first report, so a callback added after a
    /// first failure never runs.
    void WhenInitialized(std::function<void()> callback);
    /// The same for `FailedToInitialize`.
    void WhenFailedToInitialize(std::function<void()> callback);

private:
    void WhenState(InitializationResult wanted, std::function<void()> callback);

    LaterReports laterReports_;
    bool ready_ = false;
    Subject<InitializationResult> state_{InitializationResult::FailedToInitialize};
    ConcurrentEvent<InitializationResult> initStateEvent_;
};

} // namespace framework
