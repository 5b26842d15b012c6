#include "engine/sprites/Sprite.h"

#include "engine/sprites/Rect.h"
#include "engine/sprites/SpriteCatalog.h"

namespace engine {

Sprite Sprite::Named(std::string_view name) {
    Sprite sprite{std::string(name), {}};
    if (!name.empty()) sprite.size = SpriteCatalog::FindSize(name).value_or(Vector2{});
    return sprite;
}

bool Sprite::Covers(const Transform& transform, Vector2 worldPoint) const {
    if (name.empty()) return false;
    auto local = ToLocalPlane(transform, worldPoint);
    return local && Rect::AroundPivot(size, {0.5f, 0.5f}).Contains(*local);
}

bool FieldCodec<Sprite>::Read(const nlohmann::json& json, Sprite& out, BindContext& context) {
    if (json.is_null()) {
        out = {};
        return true;
    }
    if (json.is_string()) {
        out = Sprite::Named(json.get<std::string>());
        return true;
    }
    if (!json.is_object() || !json.contains("name") || !json["name"].is_string()) {
        context.Fail(R"(expects a sprite name, a record such as {"name": "Cover", "size": )"
                     R"([512, 512]}, or null)");
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        if (key != "name" && key != "size") {
            context.Fail("has the unknown sprite member '" + key + "'");
            return false;
        }
    }
    auto name = json["name"].get<std::string>();
    if (!json.contains("size")) {
        out = Sprite::Named(name);
        return true;
    }
    Vector2 size;
    if (!FieldCodec<Vector2>::Read(json["size"], size, context)) return false;
    out = Sprite{std::move(name), size};
    return true;
}

} // namespace engine
