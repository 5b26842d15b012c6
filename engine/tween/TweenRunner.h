#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/TweenId.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Object;
class TweenState;

/// The engine's tween player, one per engine (`Engine::Current().GetSystem<TweenRunner>()`).
///
/// At the tween stage of every frame it advances each playing tween by the frame's scaled
/// delta (unscaled for tweens that ignore the time scale), in the order they were created;
/// tweens created during a frame begin in the next one. Dead tweens are dropped after the
/// stage. The operations on many tweens act on top-level tweens only: a sequence plays its own.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    /// The running engine's runner.
    static TweenRunner& Current();

    /// Kills the active tweens targeting `target`; with `complete`, each completes first.
    /// Answers how many were killed.
    int KillTarget(const Ref<Object>& target, bool complete = false);
    int KillId(const TweenId& id, bool complete = false);
    int KillAll(bool complete = false);
    /// Whether an active tween targets `target`: waiting, playing or, unless `onlyPlaying`,
    /// paused.
    bool IsTweening(const Ref<Object>& target, bool onlyPlaying = false) const;
    bool IsTweeningId(const TweenId& id, bool onlyPlaying = false) const;
    /// Active top-level tweens.
    std::size_t ActiveCount() const;

    /// Takes a new top-level tween (the handles' factories call it).
    void Add(std::shared_ptr<TweenState> tween);
    /// Advances the tweens one frame; the engine runs it at the tween stage.
    void Update();

private:
    template <class Match> int KillMatching(const Match& match, bool complete);
    template <class Match> bool AnyMatching(const Match& match, bool onlyPlaying) const;
    void DropDead();

    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::vector<std::shared_ptr<TweenState>> dead_;
};

} // namespace engine
