#pragma once

#include "engine/math/Vector2.h"

#include <optional>
#include <string_view>

namespace engine {

/// Sizes of the shipped sprites, read from the resource "Sprites/SpriteCatalog" (see Resources):
/// `{"sprites": {"Cover_1": [512, 512], ...}}`, sizes in world units at scale one.
class SpriteCatalog {
public:
    static constexpr std::string_view kResourcePath = "Sprites/SpriteCatalog";

    /// The catalogued size; none when there is no catalog or it lacks the name. A name the
    /// catalog lacks, and a malformed catalog or entry, are logged as warnings.
    static std::optional<Vector2> FindSize(std::string_view name);
};

} // namespace engine
