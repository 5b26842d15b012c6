#include "engine/routine/MainThreadQueue.h"

#include "engine/object/ObjectWorld.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_pending;
std::thread::id g_mainThread = std::this_thread::get_id();

} // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(g_mutex);
    g_pending.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        batch.swap(g_pending);
    }
    for (const auto& action : batch) ObjectWorld::Invoke(action);
}

void MainThreadQueue::Clear() {
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(g_mutex);
    dropped.swap(g_pending);
}

void MainThreadQueue::BindMainThread() {
    g_mainThread = std::this_thread::get_id();
}

bool MainThreadQueue::IsMainThread() {
    return std::this_thread::get_id() == g_mainThread;
}

} // namespace engine
