#include "engine/routine/Task.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace engine {

namespace {
std::mutex g_framesMutex;
std::unordered_set<RoutineAnchor*> g_frames;
} // namespace

namespace detail {

void RegisterTaskFrame(RoutineAnchor* anchor) {
    std::lock_guard lock(g_framesMutex);
    g_frames.insert(anchor);
}

void UnregisterTaskFrame(RoutineAnchor* anchor) {
    std::lock_guard lock(g_framesMutex);
    g_frames.erase(anchor);
}

} // namespace detail

void DestroySuspendedTaskFrames() {
    // Destroying one frame may destroy others it holds; take them one at a time.
    while (true) {
        std::coroutine_handle<> frame;
        {
            std::lock_guard lock(g_framesMutex);
            auto it = std::find_if(g_frames.begin(), g_frames.end(), [](RoutineAnchor* anchor) {
                return anchor->root && anchor->running == 0;
            });
            if (it == g_frames.end()) return;
            frame = (*it)->root;
            (*it)->root = {};
            (*it)->stopped = true;
        }
        frame.destroy();
    }
}

} // namespace engine
