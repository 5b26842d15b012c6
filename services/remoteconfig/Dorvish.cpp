/*
 * Fills the fields of registered config assets with remote values and keeps those values in a
 * cache between starts. Assets and providers must be registered before initialization, which waits
 * for the consent module, loads cached values into the assets and then starts the providers. When
 * the last provider has answered, one of two events runs a handler per field: the normal one
 * updates cache and asset, the late one only the cache. The cache is then saved and the module
 * reports ready.
 */
#include "services/remoteconfig/Dorvish.h"

#include "engine/application/Application.h"
#include "engine/scene/StartupHooks.h"
#include "framework/module/FailureReason.h"
#include "framework/module/RemoteConfigurationGate.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/remoteconfig/DorvishUtility.h"

#include <algorithm>

namespace services {

using framework::InitializationResult;
using Parser = RemoteSettingAttribute::Parser;

void Dorvish::RegisterConfig(const RemoteBoundAsset& asset) {
    auto& module = Instance();
    if (!asset.asset) {
        module.Logger().Error("You can't register a null object!");
        return;
    }
    const auto config = Config();
    // Without a config there is no list to join, and the registration is dropped silently.
    if (!config) return;
    auto& listed = config->ConfigLists;
    // Entries are compared by the asset they point to, so the same asset under another name is not
    // added twice.
    const bool known = std::any_of(listed.begin(), listed.end(),
                                   [&](const auto& entry) { return entry.asset == asset.asset; });
    if (!known) listed.push_back(asset);
}

void Dorvish::RegisterService(const std::string& name, IRemoteSettingsService& provider) {
    auto& module = Instance();
    auto& services = module.services_;
    const bool known = std::any_of(services.begin(), services.end(),
                                   [&](const Provider& entry) { return entry.first == name; });
    // The first provider under a name stays; a later one is ignored with a warning.
    if (known) {
        module.Logger().Warn(name + " is already added to Dorvish");
        return;
    }
    // The list holds a plain pointer, so the provider must outlive its entry.
    services.emplace_back(name, &provider);
    module.Logger().Debug(name + " is registered to Dorvish");
}

const std::vector<Dorvish::Provider>& Dorvish::Services() {
    return Instance().services_;
}

const std::map<std::string, RemoteValue>& Dorvish::DefaultRemoteVariables() {
    return Instance().defaultRemoteVariables_;
}

// Created on first use and shared from then on. Callers edit its entries in memory;
// AllServicesInitialized saves them.
framework::Vaultra& Dorvish::Cache() {
    auto& module = Instance();
    if (!module.cache_) {
        // The cache holds stored remote values: their record type must be known to read it.
        RemoteValue::StoredRecordType();
        module.cache_ = framework::Vaultra::Preferences(kCacheId, {}, false);
    }
    return *module.cache_;
}

void Dorvish::RunStartupHook() {
    Module::RunStartupHook();
}

void Dorvish::RegisterHooks() {
    ConnectRemoteConfigurationGate();
    engine::StartupHooks::Register(engine::StartupPhase::AfterFirstScene, kLoggerName,
                                   &Dorvish::RunStartupHook);
}

void Dorvish::ConnectRemoteConfigurationGate() {
    framework::RemoteConfigurationGate::SetWhenReady(
        [](framework::RemoteConfigurationGate::ReadyCallback callback) {
            // The module is looked up when the gate is used, not when it is connected.
            Instance().WhenReady(std::move(callback));
        });
}

void Dorvish::Initialize(SetResult setResult) {
    // Kept because the result is known only after the consent module and the providers have
    // answered.
    initEvent_ = std::move(setResult);
    // With no provider there would be no answer to count, and the module would wait without end,
    // so it fails at once.
    if (services_.empty()) {
        Logger().Error("There is no service registered!");
        SetReady(InitializationResult::FailedToInitialize, framework::FailureReason::NoService);
        return;
    }
    auto& consent = DataUsageConsentManager::Instance();
    if (!consent.Ready()) {
        Logger().Warn("DataUsageConsentManager is required for Dorvish. Will continue after "
                      "DataUsageConsentManager initialization");
    }
    // The consent result itself is not looked at: a failed consent start continues just the same.
    consent.WhenReady([this](InitializationResult) { InitializeInternal(); });
}

void Dorvish::InitializeInternal() {
    // This must come before the fields are loaded, or values cached under another app version
    // would be written into the assets.
    CheckCacheVersion();
    if (const auto config = Config()) {
        for (const auto& asset : config->ConfigLists) {
            if (!asset.asset) continue;
            Logger().InfoFormat("Starting configuration: {0}", {asset.name});
            InitializeConfig(asset);
        }
    }
    // Reset before the walk, because a provider that is ready at once may already count itself
    // inside the loop.
    answered_ = 0;
    // A copy: a provider may answer while the list is walked.
    const auto services = services_;
    for (const auto& [name, provider] : services) {
        provider->Initialize();
        // The name is captured by value, since the copied list is gone when a later answer
        // arrives.
        provider->WhenReady(
            [this, name = name](InitializationResult result) { ServiceAnswered(name, result); });
    }
}

void Dorvish::ServiceAnswered(const std::string& name, InitializationResult result) {
    // Failures count like successes. With three services the answers run 1/3, 2/3, 3/3, and only
    // the last one goes on, so one failing provider does not hold up the others.
    ++answered_;
    Logger().InfoFormat("{0}Initialized service {1}/{2}: {3}; Status: {4}",
                        {LateInitialized() ? "Late" : "", answered_, services_.size(), name,
                         result});
    if (answered_ == services_.size()) AllServicesInitialized();
}

// The order matters: the event's handlers put new values into the cache, Save then writes them,
// and readiness is reported last, when the fields are settled. The result is Initialized even if
// some providers failed.
void Dorvish::AllServicesInitialized() {
    if (LateInitialized())
        lateSyncEvent_.Raise();
    else
        syncEvent_.Raise();
    Cache().Save();
    SetReady(InitializationResult::Initialized);
}

void Dorvish::SetReady(InitializationResult result, framework::FailureReason reason) {
    // The reason goes in first so that it is set when the waiting callback runs.
    if (result == InitializationResult::FailedToInitialize) SetFailureReason(reason);
    if (initEvent_) initEvent_(result);
}

void Dorvish::CheckCacheVersion() {
    auto& cache = Cache();
    const auto& version = engine::Application::Version();
    std::string cached;
    try {
        cached = cache.Get<std::string>(kVersionKey, std::string());
    } catch (const std::exception&) {
        // Anything but a text under the key is no version: the cache is cleared below.
    }
    // A missing version reads as an empty text. If the cache says 1.2 and the app is 1.3, the
    // entries are dropped and each field is seeded again from the value in its asset.
    if (cached == version) return;
    cache.storedValues.entries.clear();
    cache.storedValues.entries[kVersionKey] = framework::VaultraValue::String(version);
}

void Dorvish::StoreInCache(const std::string& id, const RemoteValue& value) {
    Cache().storedValues.entries[id] = value.ToStored();
}

void Dorvish::InitializeConfig(const RemoteBoundAsset& asset) {
    for (const auto& field : *asset.fields) {
        const auto& attribute = field.attribute;
        // This may write a cached value into the asset, so the default extracted next is the
        // cached value when there is one and the asset's own value otherwise.
        const auto id = LoadOrCreateCache(asset, field);
        const auto extracted = DorvishUtility::ExtractValue(asset, field, attribute.ParserType);
        auto [entry, added] = defaultRemoteVariables_.try_emplace(id, extracted);
        // For fields that share an id the first default stays unless a later field is marked
        // UseAsDefault. With 3 first and 5 second, the entry is 3, or 5 if the second is marked.
        if (!added && attribute.UseAsDefault) entry->second = extracted;
        Logger().DebugFormat("Remote variable field \"{0} ({1} - cache id: {2})\" is waiting for "
                             "configuration with default value: {3}",
                             {attribute.Name, field.name, id, entry->second.ToString()});
        // Both events are subscribed, as which one will be raised is decided after the last
        // answer. The handlers copy the asset but refer to the field, so the list behind
        // asset.fields must stay in place while they are subscribed.
        lateSyncEvent_.Subscribe([this, asset, &field] { LateSyncField(asset, field); });
        syncEvent_.Subscribe([this, asset, &field] { SyncField(asset, field); });
    }
}

// Brings a field and its cache entry into line and returns the entry's id. A missing entry is
// seeded from the asset; an existing one is written into the asset. An entry that cannot be read
// or stored is replaced by the value the asset holds.
std::string Dorvish::LoadOrCreateCache(const RemoteBoundAsset& asset,
                                       const RemoteSettingField& field) {
    const auto& attribute = field.attribute;
    const auto id = DorvishUtility::GetCacheId(attribute.Name, asset, field);
    auto& entries = Cache().storedValues.entries;
    const auto found = entries.find(id);
    const auto reseed = [&] {
        StoreInCache(id, DorvishUtility::ExtractValue(asset, field, attribute.ParserType));
    };
    if (found == entries.end()) {
        reseed();
        return id;
    }
    try {
        auto value = RemoteValue::FromStored(found->second);
        // A stored null counts as an empty text for a text field.
        if (value.IsNull() && field.type == RemoteValueType::Text) value = std::string();
        if (attribute.ParserType == Parser::JSON) {
            const auto text = value.IsNull() ? std::string() : value.ToString();
            if (!text.empty()) {
                try {
                    field.parse(asset.asset.get(), text);
                } catch (const std::exception& error) {
                    // A text that fails to parse is only logged: its entry stays, whereas failures
                    // caught by the outer handler reseed it.
                    Logger().Fatal("Couldn't parse " + field.name + " : " + text, error);
                }
            }
        } else if (field.type != RemoteValueType::Enumeration || value.Is<std::int32_t>()) {
            field.store(asset.asset.get(), value);
        } else {
            // A provider's number or member from the last start: the shipped member wins.
            value = DorvishUtility::ExtractValue(asset, field, attribute.ParserType);
            StoreInCache(id, value);
            field.store(asset.asset.get(), value);
        }
    } catch (const std::exception& error) {
        Logger().Fatal("Re-adding " + attribute.Name + " to cache", error);
        reseed();
    }
    return id;
}

// Finds the provider the config assigns to the field's key. A missing config, a missing entry and
// a blank name all end as no provider; a name that was not registered is logged separately.
// Callers skip the field on null.
const Dorvish::Provider* Dorvish::ProviderOf(const RemoteSettingField& field) {
    const auto& key = field.attribute.Name;
    std::string name;
    if (const auto config = Config()) {
        const auto& map = config->settingProviderMap;
        if (const auto entry = map.find(key); entry != map.end()) name = entry->second;
    }
    if (DorvishUtility::IsBlank(name)) {
        Logger().ErrorFormat("Remote setting field \"{0}\" doesn't have a provider", {key});
        return nullptr;
    }
    const auto found = std::find_if(services_.begin(), services_.end(),
                                    [&](const Provider& provider) { return provider.first == name; });
    if (found == services_.end()) {
        Logger().ErrorFormat("Remote setting field \"{0}\" has an invalid provider! (provider: {1})",
                             {key, name});
        return nullptr;
    }
    // The pointer leads into services_, so it must not be kept across a registration, which can
    // move the entries.
    return &*found;
}

void Dorvish::SyncField(const RemoteBoundAsset& asset, const RemoteSettingField& field) {
    const auto* provider = ProviderOf(field);
    if (!provider) return;
    const auto& key = field.attribute.Name;
    Logger().DebugFormat("Remote setting field \"{0}\" is provided by {1}", {key, provider->first});
    // The value goes through the cache and is read back below. If the provider throws, the entry
    // is unchanged and the field gets the value from the last start or the seed.
    UpdateCache(*provider->second, asset, field);
    const auto id = DorvishUtility::GetCacheId(key, asset, field);
    try {
        SyncValue(asset, field, RemoteValue::FromStored(Cache().storedValues.entries.at(id)));
    } catch (const std::exception& error) {
        Logger().Fatal("Couldn't set value to config field", error);
    }
}

// The asset is left alone so that settings do not change under a running game; the stored value
// can take effect through LoadOrCreateCache at a later start.
void Dorvish::LateSyncField(const RemoteBoundAsset& asset, const RemoteSettingField& field) {
    const auto* provider = ProviderOf(field);
    if (!provider) return;
    Logger().DebugFormat(
        "Remote setting field \"{0}\" is provided by {1} [LATE INITIALIZE - CACHE UPDATE ONLY]",
        {field.attribute.Name, provider->first});
    UpdateCache(*provider->second, asset, field);
}

void Dorvish::UpdateCache(IRemoteSettingsService& provider, const RemoteBoundAsset& asset,
                          const RemoteSettingField& field) {
    const auto& key = field.attribute.Name;
    try {
        // GetValue is evaluated before anything is stored, so an exception leaves the old entry in
        // place.
        StoreInCache(DorvishUtility::GetCacheId(key, asset, field),
                     provider.GetValue(field.type, key));
    } catch (const std::exception& error) {
        Logger().Fatal("Couldn't update cache", error);
    }
}

// Writes one value into the asset and lets no standard exception out, so a bad field does not stop
// the handlers of the others.
void Dorvish::SyncValue(const RemoteBoundAsset& asset, const RemoteSettingField& field,
                        const RemoteValue& value) {
    try {
        if (field.attribute.ParserType == Parser::JSON) {
            const auto text = value.IsNull() ? std::string() : value.ToString();
            // An empty JSON text means nothing to apply: the object keeps its present content.
            if (text.empty()) return;
            try {
                field.parse(asset.asset.get(), text);
            } catch (const std::exception& error) {
                Logger().Fatal("Couldn't parse " + field.name + ": " + text, error);
            }
            return;
        }
        field.store(asset.asset.get(), value);
    } catch (const std::exception& error) {
        Logger().Fatal("Couldn't set value to config field", error);
    }
}

} // namespace services
