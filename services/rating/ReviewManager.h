#pragma once

#include "engine/native/NativeBridge.h"
#include "services/rating/ReviewErrorCode.h"

#include <vector>

namespace services {

/// One platform request's review manager, over the native bridge: the request, then the launch
/// with the review information the request received, each polled until it completes. A failing
/// native call ends the operation with its stage's error. Every handle it received is released
/// when it goes.
class ReviewManager {
public:
    ReviewManager();
    ~ReviewManager();
    ReviewManager(const ReviewManager&) = delete;
    ReviewManager& operator=(const ReviewManager&) = delete;

    void RequestReviewFlow();
    void LaunchReviewFlow();
    /// Whether the operation started last has finished; asks the platform while it has not.
    bool Complete();
    /// How the finished operation ended.
    ReviewErrorCode Result() const { return result_; }

private:
    /// The call's object, kept for release; none when the call failed.
    engine::NativeObject Keep(const engine::NativeResult& answer);
    void Start(ReviewErrorCode stage, const engine::NativeResult& task);
    void Finish(ReviewErrorCode result);
    ReviewErrorCode Outcome();

    engine::NativeObject activity_;
    engine::NativeObject manager_;
    engine::NativeObject task_;
    engine::NativeObject info_;
    std::vector<engine::NativeObject> handles_;
    ReviewErrorCode stage_ = ReviewErrorCode::ErrorRequestingFlow;
    ReviewErrorCode result_ = ReviewErrorCode::NoError;
    bool done_ = false;
};

} // namespace services
