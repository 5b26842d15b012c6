#include "engine/skeleton/SkeletonSystem.h"

#include "engine/Engine.h"
#include "engine/object/ObjectWorld.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

SkeletonSystem::SkeletonSystem() {
    // The engine clears its stage hooks before it destroys its systems, so `this` outlives the
    // hook.
    Engine::Current().AddStageHook(FrameStage::Skeletons, [this] { Update(); });
}

void SkeletonSystem::Add(const std::shared_ptr<Skeleton>& skeleton) {
    Remove(skeleton.get());
    skeletons_.push_back(skeleton);
}

void SkeletonSystem::Remove(const Skeleton* skeleton) {
    std::erase_if(skeletons_, [skeleton](const std::weak_ptr<Skeleton>& entry) {
        auto locked = entry.lock();
        return !locked || locked.get() == skeleton;
    });
}

void SkeletonSystem::Update() {
    float seconds = Time::Delta();
    // Event handlers may enable or disable skeletons, so the walk is over a snapshot.
    auto snapshot = skeletons_;
    for (const auto& entry : snapshot) {
        auto skeleton = entry.lock();
        // One skeleton's throwing handler is logged and does not hold back the others.
        if (skeleton && skeleton->IsLive())
            ObjectWorld::Invoke([&] { skeleton->Advance(seconds); });
    }
}

} // namespace engine
