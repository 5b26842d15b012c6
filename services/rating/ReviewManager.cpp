/*
 * Drives the platform's review flow as two asynchronous tasks on one native manager. Each
 * operation goes through Start, is polled with Complete and ends in Finish, which sets the result
 * the caller then reads. The request must succeed before the launch, because its result is the
 * review information the launch passes on.
 */
#include "services/rating/ReviewManager.h"

#include "engine/native/NativePlayer.h"
#include "sdk/playreview/PlayReview.h"

namespace services {

using engine::NativeBridge;

ReviewManager::ReviewManager() {
    activity_ = NativeBridge::GetStaticField(engine::NativePlayer::kClass, "currentActivity")
                    .value.AsObject();
    manager_ = Keep(NativeBridge::CallStatic(sdk::PlayReview::kFactoryClass, "create", activity_));
}

ReviewManager::~ReviewManager() {
    for (const auto& handle : handles_) NativeBridge::Release(handle);
}

// Failed calls and null objects both come back as a null handle and add nothing to the release
// list.
engine::NativeObject ReviewManager::Keep(const engine::NativeResult& answer) {
    if (!answer.Ok()) return {};
    auto object = answer.value.AsObject();
    if (!object.IsNull()) handles_.push_back(object);
    return object;
}

void ReviewManager::RequestReviewFlow() {
    Start(ReviewErrorCode::ErrorRequestingFlow, NativeBridge::Call(manager_, "requestReviewFlow"));
}

void ReviewManager::LaunchReviewFlow() {
    Start(ReviewErrorCode::ErrorLaunchingFlow,
          NativeBridge::Call(manager_, "launchReviewFlow", activity_, info_));
}

void ReviewManager::Start(ReviewErrorCode stage, const engine::NativeResult& task) {
    stage_ = stage;
    done_ = false;
    task_ = Keep(task);
    // Without a task there is nothing to poll, so the operation is already finished with its
    // stage's error.
    if (task_.IsNull()) Finish(stage_);
}

bool ReviewManager::Complete() {
    // A finished operation keeps its result; further polls make no native call.
    if (done_) return true;
    const auto complete = NativeBridge::Call(task_, "isComplete");
    if (!complete.Ok())
        Finish(stage_);
    else if (complete.value.AsBool())
        Finish(Outcome());
    return done_;
}

void ReviewManager::Finish(ReviewErrorCode result) {
    result_ = result;
    done_ = true;
}

ReviewErrorCode ReviewManager::Outcome() {
    const auto successful = NativeBridge::Call(task_, "isSuccessful");
    if (successful.Ok() && successful.value.AsBool()) {
        // Only the request's task yields review information; a completed launch has nothing to
        // fetch.
        if (stage_ == ReviewErrorCode::ErrorRequestingFlow)
            info_ = Keep(NativeBridge::Call(task_, "getResult"));
        return ReviewErrorCode::NoError;
    }
    const auto error = Keep(NativeBridge::Call(task_, "getException"));
    const auto code = NativeBridge::Call(error, "getErrorCode");
    if (code.Ok() && code.value.AsInt() == sdk::PlayReview::kPlayStoreNotFound)
        return ReviewErrorCode::PlayStoreNotFound;
    // Errors other than a missing store are reported by the stage they happened in.
    return stage_;
}

} // namespace services
