#include "engine/routine/RoutineAnchor.h"

namespace engine {

void RoutineAnchor::Stop() {
    stopped = true;
    if (running == 0) DestroyFrame();
}

void RoutineAnchor::DestroyFrame() {
    if (!ownsRoot || !root) return;
    auto frame = root;
    root = {};
    frame.destroy();
}

void ResumeAnchored(const std::weak_ptr<RoutineAnchor>& weak, std::coroutine_handle<> handle) {
    auto anchor = weak.lock();
    if (!anchor || anchor->stopped || anchor->finished) return;
    ++anchor->running;
    handle.resume();
    --anchor->running;
    if (anchor->running > 0) return;
    if (anchor->ownsRoot && anchor->root && anchor->root.done()) {
        anchor->finished = true;
        anchor->DestroyFrame();
    } else if (anchor->stopped) {
        anchor->DestroyFrame();
    }
}

} // namespace engine
