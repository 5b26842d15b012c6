#include "framework/holdra/Holdra.h"

#include "engine/scene/StartupHooks.h"
#include "framework/holdra/DefaultDataStore.h"
#include "framework/holdra/ItemDatabase.h"
#include "framework/module/RemoteConfigurationGate.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/vaultra/InvalidCastError.h"

#include <algorithm>
#include <limits>

namespace framework {

namespace {

/// Sums that would leave the 32-bit range stop at its ends.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ClampToMax(std::int64_t value, std::int32_t max) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, max));
}

std::string ErrorLine(VaultraError error) {
    return "Error loading holdra vaultra: " + EnumName(error);
}

} // namespace

void Holdra::Initialize(std::shared_ptr<IHoldraDataStore> dataStore) {
    auto& module = Instance();
    module.dataStore_ = std::move(dataStore);
    module.Initialize();
}

void Holdra::Initialize(SetResult setResult) {
    config_ = Config();
    store_ = DataStore().GetVaultra([this](VaultraError error) { OnError(error); });
    inventory_.clear();
    auto payload = ReadPayload();
    if (payload.initialInventoryGiven) {
        FinishStart(payload, setResult);
        return;
    }
    RemoteConfigurationGate::WhenReady(
        [this, alive = std::weak_ptr<bool>(alive_), payload = std::move(payload),
         setResult = std::move(setResult)](InitializationResult) mutable {
            if (alive.expired()) return;
            MergeInitialInventory(payload);
            FinishStart(payload, setResult);
        });
}

InventoryPayload Holdra::ReadPayload() {
    try {
        if (auto stored = store_->Get<std::optional<InventoryPayload>>(InventoryKey))
            return std::move(*stored);
    } catch (const InvalidCastError& error) {
        // Something else under the key is damaged data, not a reason to stop the start.
        logger_->Error(ErrorLine(VaultraError::CorruptedFile), error);
    }
    return {};
}

void Holdra::MergeInitialInventory(InventoryPayload& payload) const {
    for (const auto& given : config_->initialInventory) {
        const auto item = FindItem(given.itemId);
        if (!item) continue;
        const auto max = item->MaxQuantity();
        const auto stored =
            std::find_if(payload.items.begin(), payload.items.end(),
                         [&](const auto& entry) { return entry.itemId == given.itemId; });
        if (stored == payload.items.end()) {
            payload.items.push_back(
                {given.itemId, max > 0 ? ClampToMax(given.quantity, max) : given.quantity});
        } else if (max > 0) {
            stored->quantity = ClampToMax(std::int64_t{stored->quantity} + given.quantity, max);
        }
    }
    payload.initialInventoryGiven = true;
}

void Holdra::FinishStart(const InventoryPayload& payload, const SetResult& setResult) {
    for (const auto& entry : payload.items) {
        auto item = FindItem(entry.itemId);
        if (!item) continue;
        logger_->DebugFormat("Load inventory entry: {0} - {1}", {entry.itemId, entry.quantity});
        // A stored id listed twice can only come from damaged data: the first count stands.
        inventory_.try_emplace(entry.itemId, ItemEntry{entry.quantity, std::move(item)});
    }
    if (!config_->AutoSave) GlobalEventsManager::Save().Subscribe([] { Holdra::Save(); });
    setResult(InitializationResult::Initialized);
}

void Holdra::OnError(VaultraError error) const {
    logger_->Error(ErrorLine(error));
}

IHoldraDataStore& Holdra::DataStore() const {
    if (dataStore_) return *dataStore_;
    return DefaultDataStore::Instance();
}

std::shared_ptr<const Item> Holdra::FindItem(const std::string& itemId) const {
    if (!config_) return nullptr;
    const auto found = config_->itemDatabase.find(itemId);
    return found == config_->itemDatabase.end() ? nullptr : found->second;
}

ItemEntry* Holdra::FindEntry(const std::string& itemId) {
    const auto found = inventory_.find(itemId);
    return found == inventory_.end() ? nullptr : &found->second;
}

bool Holdra::HasItem(const std::string& itemId) {
    return GetOwnedQuantity(itemId) > 0;
}

std::int32_t Holdra::GetOwnedQuantity(const std::string& itemId) {
    auto& module = Instance();
    if (!module.Ready()) return 0;
    const auto* entry = module.FindEntry(itemId);
    return entry ? entry->quantity : 0;
}

bool Holdra::IsMaxCapacity(const std::string& itemId) {
    auto& module = Instance();
    if (!module.Ready()) return false;
    const auto item = module.FindItem(itemId);
    const auto* entry = module.FindEntry(itemId);
    return item && entry && item->MaxQuantity() > 0 && entry->quantity >= item->MaxQuantity();
}

void Holdra::AddItem(const std::string& itemId, std::int32_t quantity) {
    auto& module = Instance();
    if (!module.Ready()) return;
    auto item = module.FindItem(itemId);
    if (!item) return;
    const auto max = item->MaxQuantity();
    if (auto* entry = module.FindEntry(itemId)) {
        const auto sum = std::int64_t{entry->quantity} + quantity;
        entry->quantity = max > 0 ? ClampToMax(sum, max) : Saturate(sum);
    } else {
        if (max > 0 && quantity > max) quantity = max;
        module.inventory_.emplace(itemId, ItemEntry{quantity, std::move(item)});
    }
    module.itemAdded_.Raise(itemId, quantity);
    module.SaveIfAutoSaving();
}

void Holdra::RemoveItem(const std::string& itemId, std::int32_t quantity) {
    auto& module = Instance();
    if (!module.Ready() || !module.FindItem(itemId)) return;
    auto* entry = module.FindEntry(itemId);
    if (!entry) return;
    const auto old = entry->quantity;
    // |quantity| in 64 bits: the most negative quantity has no 32-bit opposite.
    entry->quantity = ClampToMax(std::int64_t{old} - std::llabs(quantity),
                                 std::numeric_limits<std::int32_t>::max());
    module.itemRemoved_.Raise(itemId, Saturate(std::int64_t{old} - entry->quantity));
    module.SaveIfAutoSaving();
}

void Holdra::SetOwnedQuantity(const std::string& itemId, std::int32_t quantity) {
    const auto difference = std::int64_t{quantity} - GetOwnedQuantity(itemId);
    if (difference < 0) {
        RemoveItem(itemId, Saturate(-difference));
    } else if (difference > 0) {
        AddItem(itemId, Saturate(difference));
    }
}

std::vector<ItemEntry> Holdra::GetEntries() {
    auto& module = Instance();
    std::vector<ItemEntry> entries;
    if (!module.Ready()) return entries;
    entries.reserve(module.inventory_.size());
    for (const auto& [id, entry] : module.inventory_) entries.push_back(entry);
    return entries;
}

void Holdra::Save() {
    auto& module = Instance();
    if (!module.Ready()) return;
    InventoryPayload payload{.initialInventoryGiven = true, .items = {}};
    payload.items.reserve(module.inventory_.size());
    for (const auto& [id, entry] : module.inventory_) payload.items.push_back({id, entry.quantity});
    module.store_->Set(InventoryKey, payload);
    if (!module.config_->AutoSave) module.store_->Save();
}

void Holdra::SaveIfAutoSaving() const {
    if (config_->AutoSave) Save();
}

InventoryEvent& Holdra::ItemAdded() {
    return Instance().itemAdded_;
}

InventoryEvent& Holdra::ItemRemoved() {
    return Instance().itemRemoved_;
}

void Holdra::RunStartupHook() {
    ItemDatabase::Load();
    Module::RunStartupHook();
}

void Holdra::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene, kLoggerName,
                                   &Holdra::RunStartupHook);
}

} // namespace framework
