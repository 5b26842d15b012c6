#pragma once

#include "engine/assets/AssetInstantiator.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// One asynchronous load of an addressable asset.
class AddressableLoad {
public:
    enum class Status { Pending, Succeeded, Failed };

    const std::string& Key() const { return key_; }
    Status GetStatus() const { return status_; }
    bool Succeeded() const { return status_ == Status::Succeeded; }
    /// The loaded object tree; null unless the load succeeded.
    const std::shared_ptr<const nlohmann::json>& Asset() const { return asset_; }
    const std::string& Error() const { return error_; }
    bool IsReleased() const { return released_; }

private:
    friend class Addressables;
    std::string key_;
    Status status_ = Status::Pending;
    std::shared_ptr<const nlohmann::json> asset_;
    std::string error_;
    bool released_ = false;
};

/// Assets loaded by key, asynchronously. Keys resolve through the catalog resource
/// "addressables" (`{"keys": {"key": "resource/path"}, "folders": ["levels"]}`): an explicit
/// key first, else the first folder holding a resource named after the key.
class Addressables {
public:
    using Completion = std::function<void(const std::shared_ptr<AddressableLoad>&)>;

    /// Starts a load; the completion runs in a later frame, on success or failure.
    static std::shared_ptr<AddressableLoad> LoadAsync(std::string key, Completion onCompleted);
    /// Instantiates a loaded asset; an error result when the load did not succeed.
    static InstantiateResult Instantiate(const AddressableLoad& load,
                                         const Ref<Transform>& parent = {});
    /// Releases the load's hold on its asset.
    static void Release(const std::shared_ptr<AddressableLoad>& load);
    /// Destroys an instance made from a loaded asset.
    static void ReleaseInstance(const Ref<SceneObject>& instance);
    /// The resource path a key resolves to; empty when the catalog does not know it.
    static std::string ResolveKey(std::string_view key);
    /// Loads not yet released.
    static int HeldCount();
};

} // namespace engine
