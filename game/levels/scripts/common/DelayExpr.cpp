/*
 * Computes a delay from its constant and the skeleton's animation durations, and renders the same
 * expression as text for the error log.
 */
#include "game/levels/scripts/common/DelayExpr.h"

#include "engine/log/EngineLog.h"
#include "engine/text/NumberText.h"
#include "game/core/tools/SkeletonTools.h"

namespace game::kit {

float DelayExpr::Evaluate(const engine::Ref<engine::Skeleton>& skeleton,
                          std::string_view owner) const {
    float seconds = seconds_;
    for (int i = 0; i < count_; ++i) seconds += SkeletonTools::Duration(skeleton, animations_[i]);
    // For example, D(1) - 2 with a 1.5 s animation sums to -0.5, which is logged and becomes 0.
    if (seconds < 0.f) {
        engine::EngineLog::Error(std::string(owner) + " delay " + Text() + " is negative; using 0");
        return 0.f;
    }
    return seconds;
}

std::string DelayExpr::Text() const {
    std::string text;
    for (int i = 0; i < count_; ++i) {
        if (i > 0) text += "+";
        text += "duration(anim " + std::to_string(animations_[i]) + ")";
    }
    // A zero constant is left out only after a duration, so Sec(0) still prints a number instead
    // of an empty text.
    if (seconds_ == 0.f && count_ > 0) return text;
    if (count_ > 0 && seconds_ > 0.f) text += "+";
    if (seconds_ < 0.f) {
        text += "-" + engine::NumberText::Invariant(-seconds_);
    } else {
        text += engine::NumberText::Invariant(seconds_);
    }
    return text;
}

} // namespace game::kit
