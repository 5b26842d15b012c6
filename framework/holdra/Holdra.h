#pragma once

#include "engine/util/Event.h"
#include "framework/holdra/HoldraConfig.h"
#include "framework/holdra/HoldraDebugger.h"
#include "framework/holdra/IHoldraDataStore.h"
#include "framework/holdra/InventoryPayload.h"
#include "framework/holdra/ItemEntry.h"
#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/Module.h"
#include "framework/vaultra/Vaultra.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace framework {

/// (item id, quantity) of `Holdra::ItemAdded` and `Holdra::ItemRemoved`.
using InventoryEvent = engine::Event<const std::string&, std::int32_t>;
using InventoryEventDelegate = InventoryEvent::Handler;

/// The item inventory: how many of each configured item (`HoldraConfig::itemDatabase`) the
/// player owns, kept as an `InventoryPayload` under "inventory" in an encrypted store.
///
/// Its first start merges `HoldraConfig::initialInventory` into the stored inventory once remote
/// configuration has answered (`RemoteConfigurationGate::WhenReady`), so a remote value is in
/// place; a stored inventory that has had it merges nothing. A store that cannot be read, or that
/// holds something else under "inventory", logs "Error loading holdra vaultra: CorruptedFile" and
/// starts empty (the initial inventory is merged again).
///
/// The interface is static and runs on the main thread. Until the module is ready every query
/// answers 0 or false and every change is ignored, as are ids outside the item database. With
/// `AutoSave` on every change is saved at once; with it off the inventory saves on the framework's
/// save event (`GlobalEventsManager::Save`).
class Holdra : public Module<Holdra, HoldraConfig, HoldraDebugger> {
public:
    static constexpr const char* kLoggerName = "Holdra";
    static constexpr AddToLoggerConfigAttribute kLoggerEntry{kLoggerName, LogLevel::Info,
                                                             LogLevel::Info, LogLevel::Error};
    static constexpr const char* DefaultVaultraID = "holdra";
    static constexpr const char* InventoryKey = "inventory";
    /// Reserved; nothing is stored under it.
    static constexpr const char* SlotsKey = "inventorySlots";

    using Module::Initialize;
    /// Replaces the store provider (null: the default one, `DefaultDataStore`), then starts the
    /// module.
    static void Initialize(std::shared_ptr<IHoldraDataStore> dataStore);

    /// Ready, and a quantity above 0.
    static bool HasItem(const std::string& itemId);
    /// The live quantity; 0 when not ready or never held.
    static std::int32_t GetOwnedQuantity(const std::string& itemId);
    /// Ready, a limited item (`MaxQuantity` > 0) that is held at least `MaxQuantity` times.
    static bool IsMaxCapacity(const std::string& itemId);
    /// Adds `quantity` (may be negative). A limited item stays within 0..max, and a first entry
    /// is cut to max (with no lower bound); an unlimited item takes the sum as is (saturated at
    /// the 32-bit range). Raises `ItemAdded` with the requested quantity, or the cut one for a
    /// new limited entry, then saves when `AutoSave` is on.
    static void AddItem(const std::string& itemId, std::int32_t quantity = 1);
    /// Removes |quantity| from a held item, not below 0 (a negative count comes back to 0);
    /// raises `ItemRemoved` with the old quantity minus the new one (maybe 0), then saves when
    /// `AutoSave` is on.
    static void RemoveItem(const std::string& itemId, std::int32_t quantity = 1);
    /// Adds or removes the difference to the owned quantity.
    static void SetOwnedQuantity(const std::string& itemId, std::int32_t quantity);
    /// The live entries in id order (a copy); empty when not ready. An entry stays once made,
    /// even at quantity 0.
    static std::vector<ItemEntry> GetEntries();
    /// Stores the live inventory (with the initial inventory marked as given); only when ready.
    static void Save();

    /// Raised inside `AddItem` and `RemoveItem`, before the save.
    static InventoryEvent& ItemAdded();
    static InventoryEvent& ItemRemoved();

    /// The start-up hook, before the first scene loads: lists the item database, builds the
    /// debug page, hands the configuration's remote-bound fields to remote configuration and
    /// starts the module when the configuration says `AutoInitialize`.
    static void RunStartupHook();
    /// Registers the hook. The app calls it once before it boots the engine.
    static void RegisterHooks();

    const ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class Singleton<Holdra>;
    Holdra() = default;

    IHoldraDataStore& DataStore() const;
    std::shared_ptr<const Item> FindItem(const std::string& itemId) const;
    /// The live entry of a known item, or null.
    ItemEntry* FindEntry(const std::string& itemId);
    InventoryPayload ReadPayload();
    void MergeInitialInventory(InventoryPayload& payload) const;
    void FinishStart(const InventoryPayload& payload, const SetResult& setResult);
    void SaveIfAutoSaving() const;
    void OnError(VaultraError error) const;

    std::shared_ptr<framework::Logger> logger_ = LogManager::GetLogger(kLoggerName);
    std::shared_ptr<IHoldraDataStore> dataStore_;
    std::shared_ptr<HoldraConfig> config_;
    std::shared_ptr<Vaultra> store_;
    std::map<std::string, ItemEntry> inventory_;
    InventoryEvent itemAdded_;
    InventoryEvent itemRemoved_;
    /// Lets a start waiting for remote configuration tell that this instance is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace framework
