#include "engine/extras/scratch/EraseProgress.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/sprites/SpriteRenderer.h"

#include <cmath>
#include <utility>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(EraseProgress);

void EraseProgress::Arm(Arming arming) {
    if (!std::isfinite(arming.threshold)) {
        EngineLog::Warning("EraseProgress on " + DisplayName() +
                           ": a threshold that is not a number is taken as 0.5");
        arming.threshold = kDefaultThreshold;
    }
    onComplete_ = std::move(arming.onComplete);
    threshold_ = arming.threshold;
    fake_ = arming.fake;
    armed_ = true;
}

Ref<ScratchCard> EraseProgress::Card() const {
    return card_ ? card_ : GetComponent<ScratchCard>();
}

void EraseProgress::SetCard(Ref<ScratchCard> card) {
    card_ = std::move(card);
}

float EraseProgress::Progress() const {
    const auto card = Card();
    return card ? card->ErasedShare() : 0.f;
}

void EraseProgress::OnFrame() {
    if (!armed_ || fake_ || reported_ || !(Progress() > threshold_)) return;
    reported_ = true;
    // A copy, since the action may arm the meter again and so replace itself while it runs.
    auto action = onComplete_;
    if (action) action();
}

} // namespace engine
