#pragma once

#include "engine/application/Application.h"
#include "engine/storage/StoredPreferences.h"
#include "framework/module/InitializationLifecycle.h"
#include "framework/log/LogManager.h"
#include "framework/runtime/TimeoutManager.h"
#include "sdk/Scenario.h"
#include "sdk/admost/AdmostRemoteConfig.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/remote/RemoteValues.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/remoteconfig/Dorvish.h"
#include "services/remoteconfig/RemoteBoundAsset.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/services/remoteconfig/TestBridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_remoteconfig {

using framework::InitializationResult;
using services::Dorvish;
using services::RemoteValue;
using services::RemoteValueType;

/// A provider that answers what the test gives it.
class FakeProvider : public services::IRemoteSettingsService {
public:
    std::map<std::string, RemoteValue> values;
    /// Keys whose read throws.
    std::set<std::string> failing;
    /// The result given at start; none waits for `Answer`.
    std::optional<InitializationResult> resultAtStart = InitializationResult::Initialized;
    int starts = 0;

    void Initialize() override {
        ++starts;
        if (resultAtStart) Answer(*resultAtStart);
    }
    bool Ready() const override { return state_ == InitializationResult::Initialized; }
    void WhenReady(std::function<void(InitializationResult)> callback) override {
        if (framework::IsTerminal(state_)) return callback(state_);
        waiting_.push_back(std::move(callback));
    }
    /// The given value, else the key's `Dorvish` default, as the real providers fall back.
    RemoteValue GetValue(RemoteValueType, const std::string& key) override {
        if (failing.contains(key)) throw std::runtime_error("provider failed for " + key);
        if (const auto found = values.find(key); found != values.end()) return found->second;
        const auto& defaults = Dorvish::DefaultRemoteVariables();
        const auto fallback = defaults.find(key);
        return fallback == defaults.end() ? RemoteValue() : fallback->second;
    }
    void Answer(InitializationResult result) {
        state_ = result;
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (auto& callback : waiting) callback(result);
    }

private:
    InitializationResult state_ = InitializationResult::NotInitialized;
    std::vector<std::function<void(InitializationResult)>> waiting_;
};

/// How a provider ends when its bridge answers (or stays silent past the shared time-out).
struct BridgeCase {
    const char* name;
    std::optional<InitializationResult> bridgeAnswer;
    InitializationResult provider;
    framework::FailureReason reason;
};
inline const BridgeCase kBridgeCases[] = {
    {"bridge ready", InitializationResult::Initialized, InitializationResult::Initialized,
     framework::FailureReason::Unknown},
    {"bridge fails", InitializationResult::FailedToInitialize,
     InitializationResult::FailedToInitialize, framework::FailureReason::ThirdParty},
    {"bridge silent", std::nullopt, InitializationResult::FailedToInitialize,
     framework::FailureReason::Timeout},
};

enum class Mode : std::int32_t { Off = 0, Low = 1, High = 7 };

/// A settings asset with a bound field of each kind, a static one among them.
struct BoundSettings {
    bool flag = false;
    std::int32_t count = 3;
    std::int64_t big = 40;
    float ratio = 0.5f;
    double weight = 1.25;
    std::string label = "shipped";
    Mode mode = Mode::Low;
    std::vector<std::string> names{"a"};
    std::string unbound = "kept";
    static inline std::int32_t shared = 9;

    static void Describe(services::RemoteSettingFields<BoundSettings>& fields) {
        using Parser = services::RemoteSettingAttribute::Parser;
        fields.Add("flag", &BoundSettings::flag, {"flag"})
            .Add("count", &BoundSettings::count, {"count"})
            .Add("big", &BoundSettings::big, {"big"})
            .Add("ratio", &BoundSettings::ratio, {"ratio"})
            .Add("weight", &BoundSettings::weight, {"weight"})
            .Add("label", &BoundSettings::label, {"label"})
            .Add("mode", &BoundSettings::mode, {"mode"})
            .Add("names", &BoundSettings::names, {"names", false, Parser::JSON})
            .AddStatic("shared", &BoundSettings::shared, {"shared"});
    }
};

/// The keys of `BoundSettings`, in declaration order.
inline const std::vector<std::string> kBoundKeys{"flag",  "count", "big",   "ratio", "weight",
                                                 "label", "mode",  "names", "shared"};

/// A fresh engine and framework with the consent module failing at once (Dorvish goes on
/// whatever it answers), a `DorvishConfig` whose map sends every key of `BoundSettings` to the
/// provider "Fake", and helpers to start `Dorvish` as a process would.
class RemoteConfigTest : public framework_testing::FrameworkTest {
protected:
    RemoteConfigTest() { WriteDorvishConfig(); }
    ~RemoteConfigTest() override {
        sdk::RemoteValues::Clear();
        sdk::Scenario::Reset();
        sdk::FirebaseRemoteConfig::Reset();
        sdk::AdmostRemoteConfig::Reset();
        BoundSettings::shared = 9;
    }

    void WriteDorvishConfig(nlohmann::json changes = nlohmann::json::object()) {
        nlohmann::json map = nlohmann::json::object();
        for (const auto& key : kBoundKeys) map[key] = "Fake";
        nlohmann::json config{{"settingProviderMap", map}, {"ConfigLists", nlohmann::json::array()}};
        config.update(changes);
        WriteResource("Config/DorvishConfig", config);
    }

    /// A new process: fresh framework state and a fresh shipped asset, registered with
    /// `Dorvish` together with `provider` under "Fake".
    void NewProcess(FakeProvider& provider) {
        ResetFramework();
        BoundSettings::shared = 9;
        settings = std::make_shared<BoundSettings>();
        Dorvish::RegisterConfig(services::RemoteBoundAsset::Of(settings, &BoundSettings::Describe));
        Dorvish::RegisterService("Fake", provider);
    }
    /// Starts the consent module (it fails at once without settings) and `Dorvish`.
    void StartDorvish() {
        services::DataUsageConsentManager::Instance().Initialize();
        Dorvish::Instance().Initialize();
    }
    static InitializationResult DorvishState() { return Dorvish::Instance().State().Value(); }

    /// The cache entry of `id` as stored; none when absent.
    static std::optional<RemoteValue> Cached(const std::string& id) {
        auto& entries = Dorvish::Cache().storedValues.entries;
        const auto found = entries.find(id);
        if (found == entries.end()) return std::nullopt;
        return RemoteValue::FromStored(found->second);
    }
    /// The cache as the next process reads it.
    static std::optional<RemoteValue> SavedEntry(const std::string& id) {
        const auto store = framework::Vaultra::Preferences(Dorvish::kCacheId, {}, false);
        const auto found = store->storedValues.entries.find(id);
        if (found == store->storedValues.entries.end()) return std::nullopt;
        return RemoteValue::FromStored(found->second);
    }

    /// Stores `entries` as the cache of the running version, as a previous start left it.
    static void StoreCache(const std::map<std::string, framework::VaultraValue>& entries) {
        const auto store = framework::Vaultra::Preferences(Dorvish::kCacheId, {}, false);
        store->storedValues.entries.clear();
        store->storedValues.entries[Dorvish::kVersionKey] =
            framework::VaultraValue::String(engine::Application::Version());
        for (const auto& [key, value] : entries) store->storedValues.entries[key] = value;
        store->Save();
    }

    /// A fresh install whose only provider is `TProvider`, waiting for `bridge`, serving every
    /// key of `BoundSettings`.
    template <class TProvider> void NewProcessWith(TestBridge& bridge) {
        ResetFramework();
        engine::StoredPreferences::DeleteAll();
        nlohmann::json map = nlohmann::json::object();
        for (const auto& key : kBoundKeys) map[key] = TProvider::kName;
        WriteDorvishConfig({{"settingProviderMap", map}});
        BoundSettings::shared = 9;
        settings = std::make_shared<BoundSettings>();
        Dorvish::RegisterConfig(services::RemoteBoundAsset::Of(settings, &BoundSettings::Describe));
        TProvider::SetBridge(bridge);
        TProvider::RunStartupHook();
        // The time-out manager is a scene object that outlives the framework state: give the
        // new process a fresh shared window.
        framework::TimeoutManager::Instance()->CreateContext(
            std::string(framework::TimeoutManager::InitializationContext),
            framework::TimeoutManager::DefaultTimeout);
    }
    /// Opens the shared "InitializationContext" window, as another service would.
    void OpenSharedTimeoutWindow() {
        framework::TimeoutManager::Instance()->StartListeningForTimeout(
            std::string(framework::TimeoutManager::InitializationContext),
            {.owner = this, .operation = "Other", .action = [] {}});
    }

    /// How many lines of `tag` contain `text`.
    std::size_t Count(std::string_view tag, const std::string& text) {
        const auto lines = Lines(tag);
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    std::shared_ptr<BoundSettings> settings;
};

} // namespace testing_remoteconfig
