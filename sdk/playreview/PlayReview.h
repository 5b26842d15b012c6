#pragma once

namespace sdk {

/// The store's in-app review flow as the native bridge reaches it: a review manager made by its
/// factory, whose request and launch operations answer tasks that are polled until complete.
///
/// `Simulate` scripts the bridge as a device would answer. Each operation's task completes at
/// once unless the scenario holds it; a held task completes when the scenario is scripted again
/// without holding it (the latest answers win).
class PlayReview {
public:
    static constexpr const char* kFactoryClass =
        "com.google.android.play.core.review.ReviewManagerFactory";
    static constexpr const char* kManagerClass =
        "com.google.android.play.core.review.ReviewManager";
    static constexpr const char* kInfoClass = "com.google.android.play.core.review.ReviewInfo";
    /// The simulated device's task and error classes, one per operation.
    static constexpr const char* kRequestTaskClass = "com.quimbly.simulation.ReviewRequestTask";
    static constexpr const char* kLaunchTaskClass = "com.quimbly.simulation.ReviewLaunchTask";
    static constexpr const char* kRequestErrorClass = "com.quimbly.simulation.ReviewRequestError";
    static constexpr const char* kLaunchErrorClass = "com.quimbly.simulation.ReviewLaunchError";

    /// The error code of a device without the store app.
    static constexpr int kPlayStoreNotFound = -1;
    /// The error code of any other failure.
    static constexpr int kInternalError = -100;

    struct Scenario {
        /// False: the request's task stays incomplete.
        bool requestCompletes = true;
        /// 0 succeeds; otherwise the failed request's error code.
        int requestError = 0;
        bool launchCompletes = true;
        int launchError = 0;
    };

    PlayReview() = delete;

    static void Simulate(const Scenario& scenario);
};

} // namespace sdk
