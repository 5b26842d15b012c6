#pragma once

#include "engine/object/TypeNames.h"
#include "services/remoteconfig/RemoteSettingFields.h"

#include <memory>
#include <string>
#include <vector>

namespace services {

/// A settings asset with its type's bound fields, as remote configuration lists it. `asset` is
/// the shared asset itself (its identity: the same asset is listed once); null for a missing one.
struct RemoteBoundAsset {
    /// The asset's name, which is its type's simple name (its class name in log lines too).
    std::string name;
    std::shared_ptr<void> asset;
    std::shared_ptr<const std::vector<RemoteSettingField>> fields;

    /// `asset` with the fields `describe` lists for its type (described once per type).
    template <class T>
    static RemoteBoundAsset Of(const std::shared_ptr<T>& asset,
                               void (*describe)(RemoteSettingFields<T>&)) {
        static const auto fields = [describe] {
            RemoteSettingFields<T> list;
            describe(list);
            return std::make_shared<const std::vector<RemoteSettingField>>(list.Fields());
        }();
        return {engine::ReadableTypeName(typeid(T)), asset, fields};
    }
};

} // namespace services

namespace engine {

/// A listed settings asset: its resource path ("Config/HoldraConfig"), for a type registered
/// with QUIMBLY_REGISTER_REMOTE_SETTINGS. A path of no such type, or of a missing asset, is
/// reported and kept as a missing entry.
template <> struct FieldCodec<services::RemoteBoundAsset> {
    static bool Read(const nlohmann::json& json, services::RemoteBoundAsset& out,
                     BindContext& context);
    static void Copy(const services::RemoteBoundAsset& from, services::RemoteBoundAsset& to,
                     const CloneContext&) {
        to = from;
    }
};

} // namespace engine
