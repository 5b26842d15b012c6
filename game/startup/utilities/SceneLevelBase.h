#pragma once

#include "engine/routine/Routine.h"
#include "game/startup/utilities/LevelBase.h"

#include <functional>
#include <memory>

namespace game::GameUtilities {

/// A level that is a scene of its own, loaded beside the others by build index.
class SceneLevelBase : public LevelBase, public std::enable_shared_from_this<SceneLevelBase> {
public:
    /// Seconds between two looks at the load or unload.
    static constexpr double kPollSeconds = 0.1;

    int _sceneIndex = 0;
    bool _setAsActiveScene = false;

    /// Told the load's progress (0..1) while it runs; may be empty.
    static std::function<void(float)>& LevelLoadingProgress();
    /// Told the unload's progress (0..1) while it runs; may be empty.
    static std::function<void(float)>& LevelUnloadingProgress();

    /// Also loads the scene additively with its activation held until it reaches 0.9; runs
    /// `Loaded` once it is in. Must be held by a shared pointer.
    void Load(Callback onLoaded, const Callback& onLoading) override;
    /// Also unloads the scene; runs `UnLoaded` once it is gone.
    void Unload(Callback unLoaded, const Callback& unLoading) override;

private:
    static engine::Routine Loading(std::shared_ptr<SceneLevelBase> self);
};

} // namespace game::GameUtilities
