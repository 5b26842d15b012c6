#pragma once

#include "framework/holdra/InventoryEntry.h"
#include "framework/holdra/Item.h"
#include "framework/module/ModuleConfig.h"
#include "framework/module/RemoteConfigurationGate.h"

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
    /// "initialInventory", a JSON array of {"itemId", "quantity"} objects, not used as default.
    std::vector<InventoryEntry> initialInventory;
    /// On: every change saves at once. Off: the inventory saves on the framework's save event.
    bool AutoSave = true;

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return false; }

    /// The asset with its remote-bound fields, for remote configuration.
    static RemoteBoundConfig RemoteSettings(const std::shared_ptr<HoldraConfig>& config) {
        if (!config) return {};
        return {config,
                {RemoteBoundField::Of(config, "initialInventory", &HoldraConfig::initialInventory,
                                      RemoteValueParser::JSON)}};
    }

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
