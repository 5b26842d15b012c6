#pragma once

#include <functional>

namespace game::GameUtilities {

/// The publisher's level abstraction (unrelated to the game's own `LevelBase`): something that
/// loads and unloads, telling its caller when done.
class LevelBase {
public:
    using Callback = std::function<void()>;

    virtual ~LevelBase() = default;

    /// Keeps `onLoaded` in `Loaded` and runs `onLoading` when given.
    virtual void Load(Callback onLoaded, const Callback& onLoading);
    /// Keeps `unLoaded` in `UnLoaded` and runs `unLoading` when given.
    virtual void Unload(Callback unLoaded, const Callback& unLoading);

    Callback Loaded;
    Callback UnLoaded;
};

} // namespace game::GameUtilities
