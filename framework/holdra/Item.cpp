#include "framework/holdra/Item.h"

#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"
#include "framework/core/StaticState.h"
#include "framework/text/TextValue.h"

#include <map>
#include <mutex>

namespace framework {

namespace {

struct ItemCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const Item>, std::less<>> items;
};

ItemCache& TheItemCache() {
    static auto* cache = [] {
        auto* made = new ItemCache();
        StaticState::Register([made] {
            std::lock_guard lock(made->mutex);
            made->items.clear();
        });
        return made;
    }();
    return *cache;
}

} // namespace

std::shared_ptr<Item> Item::Create(std::string id, std::string title, std::int32_t maxQuantity) {
    auto item = std::make_shared<Item>();
    item->id = std::move(id);
    item->title = std::move(title);
    item->maxQuantity = maxQuantity;
    return item;
}

std::shared_ptr<const Item> Item::Load(std::string_view path) {
    auto& cache = TheItemCache();
    std::lock_guard lock(cache.mutex);
    if (const auto found = cache.items.find(path); found != cache.items.end()) return found->second;
    const auto json = engine::Resources::Load(path);
    if (!json) return nullptr;
    auto item = std::make_shared<Item>();
    engine::BindContext context(std::string(path), [](std::string_view) { return nullptr; });
    context.Enter("", "", "");
    if (!engine::FieldCodec<Item>::Read(*json, *item, context)) {
        for (const auto& error : context.Errors()) engine::EngineLog::Error(error);
    }
    cache.items.emplace(std::string(path), item);
    return item;
}

std::string Item::ToString() const {
    return TextValue::Format("Item id: {0}\nTitle: {1}\nMaxQuantity: {2}",
                             {id, title, MaxQuantity()});
}

} // namespace framework

namespace engine {

bool FieldCodec<std::shared_ptr<const framework::Item>>::Read(
    const nlohmann::json& json, std::shared_ptr<const framework::Item>& out, BindContext& context) {
    if (json.is_null()) {
        out = nullptr;
        return true;
    }
    if (!json.is_string()) {
        context.Fail("expects the resource path of an item asset");
        return false;
    }
    auto item = framework::Item::Load(json.get<std::string>());
    if (!item) {
        context.Fail("names the missing item asset '" + json.get<std::string>() + "'");
        return false;
    }
    out = std::move(item);
    return true;
}

} // namespace engine
