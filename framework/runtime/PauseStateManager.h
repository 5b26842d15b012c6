#pragma once

#include "framework/singleton/SingletonBehaviour.h"
#include "framework/singleton/Subject.h"

#include <functional>

namespace framework {

/// Turns the engine's focus and pause callbacks into one observable paused state.
class PauseStateManager : public SingletonBehaviour<PauseStateManager> {
public:
    /// False at first; notifies only on changes.
    static Subject<bool>& Paused();

    /// Decides whether losing focus or being paused counts as paused. A null getter is misuse:
    /// throws `ArgumentNullError` naming "externalPauseStateGetter".
    void SetExternalPauseStateGetter(std::function<bool()> getter);

    /// The start-up hook after the first scene has loaded: makes the manager with a getter that
    /// always answers true.
    static void RunStartupHook();

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    /// Always true until the start-up hook or a caller sets another.
    std::function<bool()> externalPauseStateGetter_ = [] { return true; };
};

} // namespace framework
