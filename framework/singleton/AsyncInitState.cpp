#include "framework/singleton/AsyncInitState.h"

namespace framework {

void AsyncInitState::Report(InitializationResult result) {
    if (ready_) {
        if (laterReports_ == LaterReports::Stored) state_.SetValue(result);
        return;
    }
    ready_ = true;
    state_.SetValue(result);
    initStateEvent_.Raise(state_.Value());
}

void AsyncInitState::WhenReady(std::function<void(InitializationResult)> callback) {
    if (!callback) return;
    if (ready_) {
        callback(state_.Value());
        return;
    }
    initStateEvent_.SubscribeOnce([](InitializationResult) { return true; }, std::move(callback));
}

void AsyncInitState::WhenInitialized(std::function<void()> callback) {
    WhenState(InitializationResult::Initialized, std::move(callback));
}

void AsyncInitState::WhenFailedToInitialize(std::function<void()> callback) {
    WhenState(InitializationResult::FailedToInitialize, std::move(callback));
}

void AsyncInitState::WhenState(InitializationResult wanted, std::function<void()> callback) {
    if (!callback) return;
    if (ready_ && state_.Value() == wanted) {
        callback();
        return;
    }
    initStateEvent_.SubscribeOnce(
        [this, wanted](InitializationResult) { return state_.Value() == wanted; },
        [callback = std::move(callback)](InitializationResult) { callback(); });
}

} // namespace framework
