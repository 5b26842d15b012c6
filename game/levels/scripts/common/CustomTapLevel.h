#pragma once

#include "engine/tween/Sequence.h"
#include "game/levels/mechanics/tap/Tap.h"
#include "game/levels/scripts/common/Debounce.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace game {

/// The base of the levels whose taps complete nothing by themselves: each tap is a custom
/// button that only calls the level's handler, and the handler decides what a press means.
/// It holds the steps those handlers share.
class CustomTapLevel : public KitLevel {
protected:
    using Taps = std::vector<engine::Ref<game::Tap>>;

    /// `tap` as a custom button whose clicks run `onClick`; slot -1 leaves it where the asset
    /// placed it.
    void Wire(const engine::Ref<game::Tap>& tap, const engine::Ref<game::GameManager>& gameManager,
              Action onClick, int slot = -1);
    /// Every tap of `taps` wired to `handler` with its own index, in no slot or, `inSlots`,
    /// tap i in slot i.
    template <class Level>
    void WireEach(const Taps& taps, const engine::Ref<game::GameManager>& gameManager,
                  void (Level::*handler)(std::size_t), bool inSlots = false) {
        for (std::size_t i = 0; i < taps.size(); ++i) {
            Wire(taps[i], gameManager,
                 WeakAction(static_cast<Level&>(*this),
                            [handler, i](Level& level) { (level.*handler)(i); }),
                 inSlots ? static_cast<int>(i) : -1);
        }
    }
    /// Appends `taps` to `Mechanics` in order: their hint order.
    void Register(const Taps& taps);
    /// Publishes `mechanic`'s type to the icon strip again.
    void PublishTypeOf(const engine::Ref<MechanicBase>& mechanic);

    /// Done d: the level completes `delay` (evaluated now) from now.
    void Done(const kit::DelayExpr& delay);
    /// Deb2: whether the game-wide debounce takes this press.
    static bool Debounced() { return kit::Debounce::Accepts(); }
    /// One more press counted towards `target` by `counter`, and `tap`'s hint killed; answers
    /// whether the count has reached `target`, and offers the hint button while it has not.
    bool Collect(int& counter, int target, const engine::Ref<MechanicBase>& tap);
    /// The level prompt in the title shows the translation of `key` until the next level or
    /// language change rewrites it.
    void ShowPrompt(const std::string& key);
    /// The hint button hidden (`HintPanel::DeActivateHintButton`).
    void HideHintButton();
    /// A wrong answer: the cross shown, and hidden 1 s after this call (each call its own) or
    /// when the level goes, whichever comes first.
    void FlashCross();
    /// An empty sequence that loops without end and stops with the level's object; append its
    /// tweens right away.
    engine::Sequence EndlessSequence();
    /// Presses counted by the level's step counter: adds this press and answers the count.
    int CountPress();

    /// `steps` after `delay` (evaluated now); nothing once the level is gone, so `steps` may
    /// use the level freely.
    template <class Steps> void Later(const kit::DelayExpr& delay, Steps steps) {
        Delay(WeakAction(*this, [steps = std::move(steps)](CustomTapLevel&) { steps(); }),
              Seconds(delay));
    }
    /// `steps` now when `seconds` is 0, else `seconds` later as `Later`.
    template <class Steps> void RunAt(float seconds, Steps steps) {
        if (seconds > 0.f) {
            Later(kit::Sec(seconds), std::move(steps));
        } else {
            steps();
        }
    }

    void OnDestroy() override;

private:
    void SetCross(bool isShown);

    /// The cross was shown by this level and not hidden since.
    bool crossShown_ = false;
};

} // namespace game
