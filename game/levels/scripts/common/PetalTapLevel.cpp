/*
 * Handles presses on a set of taps, each counted once. A press locks all taps, plays its petal and
 * switches the main skeleton by the parity of the count; the completion threshold is the number of
 * taps.
 */
#include "game/levels/scripts/common/PetalTapLevel.h"

#include "engine/skeleton/Skeleton.h"
#include "game/levels/LevelHint.h"

namespace game {

namespace PetalTapLevelSteps {
/// Every press locks all taps this long.
constexpr float kLockSeconds = 1.f;
/// The press count that plays the closing cues.
constexpr int kClosingPress = 6;
} // namespace PetalTapLevelSteps

void PetalTapFields::Setup() {
    SetCounterForComplete(WeakAction(*this, [](PetalTapFields& level) { level.Done(kit::Sec(1)); }),
                          static_cast<int>(Taps.size()));
}

void PetalTapFields::Petal(std::size_t index, const PetalRow& row) {
    IncreaseCounter();
    CheckCounterForComplete();
    SetActiveTaps(false);
    Taps[index]->Disable();
    // Recorded before the delayed unlock, which re-enables only taps missing from this list.
    playedTaps.push_back(Taps[index]);
    Delay(WeakAction(*this, [](PetalTapFields& level) { level.SetActiveTaps(true); }),
          PetalTapLevelSteps::kLockSeconds);
    if (index < PetalAnimations.size()) SkeletonTools::Play(PetalAnimations[index]);
    LevelHint->Kill(Taps[index]);
    HandOver(kit::HintButton::IfLive);
    // Counts this press already: press 1 takes the odd animation, press 2 the even one. With cues
    // on, press 1 plays 3 and 0, press 6 plays 3, 1 and 2.
    const int n = CounterCurrentLevel;
    Sw(n % 2 == 1 ? row.oddAnimation : row.evenAnimation);
    if (!row.cues) return;
    Cue(3);
    if (n == 1) Cue(0);
    if (n == PetalTapLevelSteps::kClosingPress) Play(kit::Sound::Cues({1, 2}));
}

} // namespace game
