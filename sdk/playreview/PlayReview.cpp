#include "sdk/playreview/PlayReview.h"

#include "engine/native/NativeBridge.h"

namespace sdk {

void PlayReview::Simulate(const Scenario& scenario) {
    using engine::NativeBridge;
    NativeBridge::Script(
        {.className = kFactoryClass, .member = "create", .objectClass = kManagerClass});
    NativeBridge::Script({.className = kManagerClass,
                          .member = "requestReviewFlow",
                          .objectClass = kRequestTaskClass});
    NativeBridge::Script({.className = kManagerClass,
                          .member = "launchReviewFlow",
                          .objectClass = kLaunchTaskClass});
    struct Stage {
        const char* task;
        const char* errorClass;
        bool completes;
        int error;
    };
    for (const auto& stage : {Stage{kRequestTaskClass, kRequestErrorClass,
                                    scenario.requestCompletes, scenario.requestError},
                              Stage{kLaunchTaskClass, kLaunchErrorClass, scenario.launchCompletes,
                                    scenario.launchError}}) {
        NativeBridge::Script(
            {.className = stage.task, .member = "isComplete", .value = stage.completes});
        NativeBridge::Script(
            {.className = stage.task, .member = "isSuccessful", .value = stage.error == 0});
        NativeBridge::Script(
            {.className = stage.task, .member = "getException", .objectClass = stage.errorClass});
        NativeBridge::Script(
            {.className = stage.errorClass, .member = "getErrorCode", .value = stage.error});
    }
    NativeBridge::Script(
        {.className = kRequestTaskClass, .member = "getResult", .objectClass = kInfoClass});
}

} // namespace sdk
