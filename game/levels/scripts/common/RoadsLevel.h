#pragma once

#include "game/levels/scripts/common/TapSetLevel.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The rotating-road levels: tap i turns road tile i by 90 degrees; the level completes when
/// enough tiles lie straight. The tiles share one parent that carries the board's sprite.
class RoadsLevel : public TapSetLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        TapSetLevel::DescribeFields(fields);
        fields.Add("Roads", &RoadsLevel::Roads);
    }

    /// A tile lies straight when its z angle, taken in [0, 360), is above this or below
    /// `kStraightBelow`.
    static constexpr float kStraightAbove = 295.f;
    static constexpr float kStraightBelow = 5.f;
    static bool IsStraight(float zDegrees);

    std::vector<engine::Ref<engine::SpriteRenderer>> Roads;

protected:
    /// Road `index` turned by -90 degrees about z over `seconds`, the shorter way; then
    /// `CheckCompletion`.
    void Turn(std::size_t index, float seconds);
    /// The roads that lie straight now.
    int StraightRoads() const;
    /// Runs when a turn ends.
    virtual void CheckCompletion() = 0;
    /// The roads and the board faded out over 1 s.
    void FadeBoard();
};

} // namespace game
