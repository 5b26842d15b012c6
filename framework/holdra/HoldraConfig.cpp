#include "framework/holdra/HoldraConfig.h"

namespace engine {

bool FieldCodec<framework::ItemDictionary>::Read(const nlohmann::json& json,
                                                 framework::ItemDictionary& out,
                                                 BindContext& context) {
    if (!json.is_object()) {
        context.Fail("expects an object from item id to item asset path");
        return false;
    }
    framework::ItemDictionary items;
    bool ok = true;
    for (const auto& [id, path] : json.items()) {
        std::shared_ptr<const framework::Item> item;
        if (!FieldCodec<std::shared_ptr<const framework::Item>>::Read(path, item, context)) {
            ok = false;
        } else if (!item || item->Id() != id) {
            context.Fail("lists '" + id + "' with " +
                         (item ? "the item '" + item->Id() + "'" : std::string("no item")));
            ok = false;
        } else {
            items.emplace(id, std::move(item));
        }
    }
    out = std::move(items);
    return ok;
}

} // namespace engine
