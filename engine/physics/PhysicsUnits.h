#pragma once

// Conversions between world units and the physics library's metres and radians; for the
// physics sources only.

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <numbers>

namespace engine::physics_units {

inline constexpr float kUnits = PhysicsWorld::kUnitsPerMetre;
inline constexpr float kDegreesPerRadian = 180.f / std::numbers::pi_v<float>;

inline b2Vec2 ToMetres(Vector2 v) {
    return {v.x / kUnits, v.y / kUnits};
}

} // namespace engine::physics_units
