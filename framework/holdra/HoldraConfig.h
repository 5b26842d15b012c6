#pragma once

#include "framework/holdra/InventoryEntry.h"
#include "framework/holdra/Item.h"
#include "framework/module/ModuleConfig.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace framework {

/// The items the inventory knows, by id, in id order.
using ItemDictionary = std::map<std::string, std::shared_ptr<const Item>>;

/// The inventory's settings, read from "Config/HoldraConfig". The module needs no internet.
struct HoldraConfig : ModuleConfig {
    bool IsEnabled = true;
    /// Asset JSON: an object from item id to the item asset's path ("Items/NoAds").
    ItemDictionary itemDatabase;
    /// Merged into the stored inventory once (see Holdra). Remote-bound: the key
    /// "initialInventory", a JSON array of {"itemId", "quantity"} objects, not used as default
    /// (the list lives with remote configuration, services/remoteconfig/HoldraConfigRemoteSettings.cpp).
    std::vector<InventoryEntry> initialInventory;
    /// On: every change saves at once. Off: the inventory saves on the framework's save event.
    bool AutoSave = true;

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return false; }

    static void DescribeFields(engine::FieldList<HoldraConfig>& list) {
        ModuleConfig::DescribeFields(list);
        list.Add("Enabled", &HoldraConfig::IsEnabled)
            .Add("itemDatabase", &HoldraConfig::itemDatabase)
            .Add("initialInventory", &HoldraConfig::initialInventory)
            .Add("AutoSave", &HoldraConfig::AutoSave);
    }
};

} // namespace framework

namespace engine {

/// An item database: a JSON object from item id to item asset path. An entry whose asset is
/// missing, or whose item carries another id, is left out (and reported); the others stay.
template <> struct FieldCodec<framework::ItemDictionary> {
    static bool Read(const nlohmann::json& json, framework::ItemDictionary& out,
                     BindContext& context);
    static void Copy(const framework::ItemDictionary& from, framework::ItemDictionary& to,
                     const CloneContext&) {
        to = from;
    }
};

} // namespace engine
