#pragma once

#include "framework/holdra/Item.h"
#include "framework/vaultra/InvalidCastError.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// The configured items, listed from `HoldraConfig::itemDatabase` in id order by the inventory's
/// start-up hook (`Load`); empty before. Main thread.
class ItemDatabase {
public:
    using Items = std::vector<std::shared_ptr<const Item>>;

    ItemDatabase() = delete;

    /// Lists the items of "Config/HoldraConfig" (none without it), replacing the list.
    static void Load();

    static const Items& GetItems();
    /// The items that pass; an empty predicate passes all.
    static Items Filter(const std::function<bool(const Item&)>& predicate);
    /// The items of type `T` that pass.
    template <class T>
    static std::vector<std::shared_ptr<const T>>
    Filter(const std::function<bool(const T&)>& predicate = {}) {
        std::vector<std::shared_ptr<const T>> kept;
        for (const auto& item : GetItems()) {
            auto typed = std::dynamic_pointer_cast<const T>(item);
            if (typed && (!predicate || predicate(*typed))) kept.push_back(std::move(typed));
        }
        return kept;
    }
    /// The item `id` as `T`; null when absent. Raises InvalidCastError when it is of another
    /// type.
    template <class T = Item> static std::shared_ptr<const T> Find(std::string_view id) {
        const auto item = FindItem(id);
        if (!item) return nullptr;
        auto typed = std::dynamic_pointer_cast<const T>(item);
        if (!typed)
            throw InvalidCastError("the item '" + item->Id() + "' is not of the type asked for");
        return typed;
    }

private:
    static std::shared_ptr<const Item> FindItem(std::string_view id);
};

} // namespace framework
