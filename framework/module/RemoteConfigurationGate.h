#pragma once

#include "engine/assets/FieldCodec.h"
#include "framework/module/InitializationResult.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace framework {

/// How remote configuration reads a fetched value before it reaches a field.
enum class RemoteValueParser { None = 0, JSON = 1 };

/// One remote-bound field of a configuration asset.
struct RemoteBoundField {
    /// The remote key.
    std::string name;
    bool useAsDefault = false;
    RemoteValueParser parser = RemoteValueParser::None;
    /// Writes a fetched value into the field: for `JSON` the parsed document, for `None` the
    /// plain value (text, number or truth value). Answers an empty text when the field took it,
    /// else what was wrong (the field keeps its value).
    std::function<std::string(const nlohmann::json& value)> apply;

    /// A field of `config` read as the asset reads it (engine::FieldCodec of its type).
    template <class Config, class Value, class Base>
    static RemoteBoundField Of(const std::shared_ptr<Config>& config, std::string name,
                               Value Base::*member, RemoteValueParser parser,
                               bool useAsDefault = false) {
        static_assert(std::is_base_of_v<Base, Config>);
        auto apply = [config, member, name](const nlohmann::json& value) -> std::string {
            engine::BindContext context("remote value '" + name + "'",
                                        [](std::string_view) { return nullptr; });
            context.Enter("", "", name);
            Value read{};
            if (!engine::FieldCodec<Value>::Read(value, read, context)) {
                std::string errors;
                for (const auto& error : context.Errors())
                    errors += (errors.empty() ? "" : "; ") + error;
                return errors.empty() ? "the value does not fit the field" : errors;
            }
            (*config).*member = std::move(read);
            return {};
        };
        return {std::move(name), useAsDefault, parser, std::move(apply)};
    }
};

/// A configuration asset with its remote-bound fields. `config` is the shared asset itself (its
/// identity: the same asset is listed once); null for a missing asset.
struct RemoteBoundConfig {
    std::shared_ptr<void> config;
    std::vector<RemoteBoundField> fields;
};

/// Where the framework meets remote configuration, which lives in a layer above it: remote
/// configuration registers its ready wait and its config registry here, and framework modules
/// wait and register through the gate.
///
/// Main thread. The state is process-wide (reset with StaticState).
class RemoteConfigurationGate {
public:
    using ReadyCallback = std::function<void(InitializationResult)>;
    using WhenReadySource = std::function<void(ReadyCallback)>;
    using ConfigSink = std::function<void(const RemoteBoundConfig&)>;

    RemoteConfigurationGate() = delete;

    /// Remote configuration's `WhenReady`; an empty one unregisters it.
    static void SetWhenReady(WhenReadySource source);
    /// Calls back once remote configuration has finished its start (ready or failed), at once
    /// when it has. Without a registered wait it answers `FailedToInitialize` at once, as remote
    /// configuration without a provider does.
    static void WhenReady(ReadyCallback callback);

    /// Remote configuration's `RegisterConfig`. The registrations made before it was set are
    /// handed to it at once, in order; later ones go straight to it. An empty one unregisters it
    /// (later registrations wait again).
    static void SetRegisterConfig(ConfigSink sink);
    /// Hands the asset and its remote-bound fields to remote configuration, which overwrites the
    /// fields with fetched values before its start ends; kept until remote configuration
    /// registers. A null asset is passed on too: remote configuration refuses it.
    static void RegisterConfig(RemoteBoundConfig config);
};

} // namespace framework
