#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Vector2.h"

#include <string>
#include <string_view>

namespace engine {

class Transform;

/// A picture by name and size. The engine draws nothing, so a sprite carries no pixels; an
/// empty name stands for no sprite.
struct Sprite {
    std::string name;
    /// Size in world units at scale one (canvas units on a canvas), centred on its pivot.
    Vector2 size;

    /// The sprite of this name, sized from the sprite catalog; (0, 0) when the catalog lacks it.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;

    /// Whether the sprite, drawn centred on `transform` with its rotation and scale, covers the
    /// world point. No sprite, or a flattened transform, covers nothing.
    bool Covers(const Transform& transform, Vector2 worldPoint) const;
};

/// A sprite field in assets: a name (sized from the sprite catalog), a record
/// `{"name": "Cover_1", "size": [512, 512]}` whose size is optional, or null for no sprite.
template <> struct FieldCodec<Sprite> {
    static bool Read(const nlohmann::json& json, Sprite& out, BindContext& context);
    static void Copy(const Sprite& from, Sprite& to, const CloneContext&) { to = from; }
};

} // namespace engine
