#include "framework/holdra/ItemDatabase.h"

#include "framework/core/StaticState.h"
#include "framework/core/TWUtility.h"
#include "framework/holdra/HoldraConfig.h"

#include <algorithm>

namespace framework {

namespace {

ItemDatabase::Items& List() {
    static auto* items = [] {
        auto* made = new ItemDatabase::Items();
        StaticState::Register([made] { made->clear(); });
        return made;
    }();
    return *items;
}

} // namespace

void ItemDatabase::Load() {
    auto& items = List();
    items.clear();
    const auto config = TWUtility::LoadConfig<HoldraConfig>();
    if (!config) return;
    for (const auto& [id, item] : config->itemDatabase) items.push_back(item);
}

const ItemDatabase::Items& ItemDatabase::GetItems() {
    return List();
}

ItemDatabase::Items ItemDatabase::Filter(const std::function<bool(const Item&)>& predicate) {
    return Filter<Item>(predicate);
}

std::shared_ptr<const Item> ItemDatabase::FindItem(std::string_view id) {
    const auto& items = List();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [id](const auto& item) { return item->Id() == id; });
    return found == items.end() ? nullptr : *found;
}

} // namespace framework
