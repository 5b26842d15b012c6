#include "engine/routine/ResumableRoutine.h"

#include "engine/object/Component.h"
#include "engine/routine/Waits.h"

namespace engine {

void ResumableRoutine::Start(Component& owner) {
    if (done_ || !step_ || IsRunning()) return;
    running_ = owner.StartRoutine(Run());
}

void ResumableRoutine::Stop() {
    running_.Stop();
    running_ = {};
}

Routine ResumableRoutine::Run() {
    while (true) {
        const auto wait = step_();
        if (!wait) {
            done_ = true;
            co_return;
        }
        co_await WaitSeconds(*wait);
    }
}

} // namespace engine
