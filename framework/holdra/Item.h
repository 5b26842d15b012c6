#pragma once

#include "engine/assets/FieldCodec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace framework {

/// One kind of thing the inventory counts: a configuration asset under "Items/", its id the key
/// everywhere (products name their ownership item by the product's id). Immutable once loaded;
/// the same asset is one shared object for every reader.
class Item {
public:
    Item() = default;
    virtual ~Item() = default;

    const std::string& Id() const { return id; }
    const std::string& Title() const { return title; }
    /// The most the inventory holds; 0 or less means unlimited.
    virtual std::int32_t MaxQuantity() const { return maxQuantity; }

    /// An item made at run time rather than from an asset.
    static std::shared_ptr<Item> Create(std::string id, std::string title,
                                        std::int32_t maxQuantity);
    /// The item asset at `path` ("Items/NoAds"), read once and then shared; null (with an error
    /// line naming the path) when it is missing. Members that fail to read are logged and keep
    /// their defaults.
    static std::shared_ptr<const Item> Load(std::string_view path);

    /// "Item id: {0}\nTitle: {1}\nMaxQuantity: {2}".
    std::string ToString() const;

    static void DescribeFields(engine::FieldList<Item>& list) {
        list.Add("id", &Item::id)
            .Add("title", &Item::title)
            .Add("maxQuantity", &Item::maxQuantity)
            .Add("consumable", &Item::consumable)
            .Add("creatingInstance", &Item::creatingInstance);
    }

protected:
    std::string id;
    std::string title;
    std::int32_t maxQuantity = 0;
    /// Kept in the asset; nothing reads it any more.
    bool consumable = false;
    /// An authoring flag; nothing reads it at run time.
    bool creatingInstance = false;
};

} // namespace framework

namespace engine {

/// An item field of an asset: the item asset's resource path as text ("Items/NoAds"), or null.
template <> struct FieldCodec<std::shared_ptr<const framework::Item>> {
    static bool Read(const nlohmann::json& json, std::shared_ptr<const framework::Item>& out,
                     BindContext& context);
    static void Copy(const std::shared_ptr<const framework::Item>& from,
                     std::shared_ptr<const framework::Item>& to, const CloneContext&) {
        to = from;
    }
};

} // namespace engine
