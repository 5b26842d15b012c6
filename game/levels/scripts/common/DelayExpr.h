#pragma once

#include "engine/object/Ref.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Skeleton;
} // namespace engine

namespace game::kit {

/// A delay as a level row writes it: a constant in seconds plus a sum of durations of
/// animations of `Skeleton_0` ("duration of animation 1 minus 2 s", "D1 + 0.7", "D0 + D2").
/// It is a value: the level keeps it in its row and evaluates it when the delay is needed
/// (an initializer's delay in `Initialize`, a step's delay when the step runs).
class DelayExpr {
public:
    /// Most durations a sum may hold.
    static constexpr int kMaxTerms = 3;

    constexpr DelayExpr() = default;
    constexpr explicit DelayExpr(float seconds) : seconds_(seconds) {}

    /// The duration of animation `index` of `Skeleton_0`.
    static constexpr DelayExpr Duration(int index) {
        DelayExpr expression;
        expression.Append(index);
        return expression;
    }

    friend constexpr DelayExpr operator+(DelayExpr left, const DelayExpr& right) {
        left.seconds_ += right.seconds_;
        for (int i = 0; i < right.count_; ++i) left.Append(right.animations_[i]);
        return left;
    }
    friend constexpr DelayExpr operator+(DelayExpr left, float seconds) {
        left.seconds_ += seconds;
        return left;
    }
    friend constexpr DelayExpr operator-(DelayExpr left, float seconds) {
        left.seconds_ -= seconds;
        return left;
    }
    constexpr bool operator==(const DelayExpr&) const = default;

    /// Seconds: the constant plus the durations read from `skeleton` now. A negative sum (an
    /// asset whose animation is shorter than the seconds the row takes off) is logged naming
    /// `owner` and answered with 0, so the next-level panel opens at once rather than never.
    float Evaluate(const engine::Ref<engine::Skeleton>& skeleton, std::string_view owner) const;
    /// The form of the level tables and of reports: "duration(anim 1)-2", "2", "duration(anim 0)".
    std::string Text() const;
    /// The animation indices the sum names, in order.
    std::vector<int> Animations() const {
        return {animations_.begin(), animations_.begin() + count_};
    }
    /// The constant part in seconds.
    constexpr float Constant() const { return seconds_; }

private:
    constexpr void Append(int index) {
        assert(count_ < kMaxTerms && "a delay sums at most kMaxTerms durations");
        animations_[count_++] = static_cast<std::int8_t>(index);
    }

    float seconds_ = 0.f;
    std::array<std::int8_t, kMaxTerms> animations_{};
    std::uint8_t count_ = 0;
};

/// Dk of the level tables: the duration of animation k of `Skeleton_0`.
constexpr DelayExpr D(int index) {
    return DelayExpr::Duration(index);
}
/// A constant delay in seconds.
constexpr DelayExpr Sec(float seconds) {
    return DelayExpr(seconds);
}

} // namespace game::kit
