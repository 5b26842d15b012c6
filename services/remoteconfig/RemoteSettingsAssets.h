#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/TypeNames.h"
#include "framework/core/TWUtility.h"
#include "services/remoteconfig/RemoteBoundAsset.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// The settings asset types remote configuration can bind when an asset lists them by resource
/// path (`DorvishConfig.ConfigLists`). Each type registers itself beside its bound-field list.
class RemoteSettingsAssets {
public:
    using Loader = std::function<RemoteBoundAsset()>;

    RemoteSettingsAssets() = delete;

    /// The configuration type `T` ("Config/" + its simple name, `TWUtility::LoadConfig`) with
    /// the fields `describe` lists. Answers true, for the registration macro.
    template <class T> static bool Register(void (*describe)(RemoteSettingFields<T>&)) {
        Add("Config/" + engine::ReadableTypeName(typeid(T)), [describe] {
            return RemoteBoundAsset::Of(framework::TWUtility::LoadConfig<T>(), describe);
        });
        return true;
    }

    /// The asset of a registered path (its `asset` null while it is missing), none for a path no
    /// type registered.
    static std::optional<RemoteBoundAsset> Load(std::string_view path);

private:
    static void Add(std::string path, Loader loader);
};

} // namespace services

/// Registers a settings asset type with its bound-field list; place it beside the list.
#define QUIMBLY_REGISTER_REMOTE_SETTINGS(Type, Describe)                                           \
    static const bool QUIMBLY_REGISTRY_CONCAT(remoteSettings_, __COUNTER__) =                      \
        ::services::RemoteSettingsAssets::Register<Type>(Describe)
