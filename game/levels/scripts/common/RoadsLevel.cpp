/*
 * Turns road tiles by quarter turns and tells which of them lie straight. `Turn` tweens one tile
 * and hands control to the derived level's `CheckCompletion` when the tween ends; `StraightRoads`
 * gives it a count to judge by, and `FadeBoard` clears the tiles and their board.
 */
#include "game/levels/scripts/common/RoadsLevel.h"

#include "engine/object/Transform.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/tools/SpriteTools.h"

#include <cmath>

namespace game {

namespace RoadsLevelSteps {
constexpr float kTurnDegrees = 90.f;
constexpr float kFadeSeconds = 1.f;
} // namespace RoadsLevelSteps

bool RoadsLevel::IsStraight(float zDegrees) {
    // `fmod` keeps the sign of its input, so a negative angle is shifted up: -90 becomes 270, not
    // straight, while -2 becomes 358, straight.
    float z = std::fmod(zDegrees, 360.f);
    if (z < 0.f) z += 360.f;
    return z > kStraightAbove || z < kStraightBelow;
}

void RoadsLevel::Turn(std::size_t index, float seconds) {
    if (index >= Roads.size() || !Roads[index]) return;
    const auto road = Roads[index]->GetTransform();
    auto angles = road->LocalEulerAngles();
    angles.z -= RoadsLevelSteps::kTurnDegrees;
    engine::Tween::RotateLocal(road, angles, seconds)
        .OnComplete(Bind(&RoadsLevel::CheckCompletion));
}

int RoadsLevel::StraightRoads() const {
    int straight = 0;
    for (const auto& road : Roads) {
        if (road && IsStraight(road->GetTransform()->LocalEulerAngles().z)) ++straight;
    }
    return straight;
}

void RoadsLevel::FadeBoard() {
    for (const auto& road : Roads) FadeOut(road, RoadsLevelSteps::kFadeSeconds);
    // The board is reached through the first tile; without that tile only the others fade.
    if (Roads.empty() || !Roads[0]) return;
    const auto board = Roads[0]->GetTransform()->Parent();
    if (board)
        FadeOut(board->GetSceneObject()->GetComponent<engine::SpriteRenderer>(),
                RoadsLevelSteps::kFadeSeconds);
}

} // namespace game
