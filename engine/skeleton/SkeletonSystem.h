#pragma once

#include <memory>
#include <vector>

namespace engine {

class Skeleton;

/// The engine's one driver of skeletons: at the skeletons stage of every frame it advances each
/// live skeleton, in the order they became live, by the frame's scaled time. Reach it through
/// `Engine::GetSystem<SkeletonSystem>()`; skeletons join and leave it themselves.
class SkeletonSystem {
public:
    SkeletonSystem();

    void Add(const std::shared_ptr<Skeleton>& skeleton);
    void Remove(const Skeleton* skeleton);

private:
    void Update();

    std::vector<std::weak_ptr<Skeleton>> skeletons_;
};

} // namespace engine
