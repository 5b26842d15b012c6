#pragma once

#include "game/core/data/AddressableScriptableObject.h"

#include <string>
#include <utility>

namespace game {

/// An addressable asset reference whose asset type is the data asset
/// `AddressableScriptableObject`, made from the asset's identifier text. It is declared for
/// `LevelCreatorBase::bundleRequest` only; nothing loads through it.
class AssetReferenceLevelBehaviour {
public:
    using AssetType = AddressableScriptableObject;

    /// A reference that names no asset.
    AssetReferenceLevelBehaviour() = default;
    explicit AssetReferenceLevelBehaviour(std::string guid) : guid_(std::move(guid)) {}

    /// The identifier text it was made from; empty when it names no asset.
    const std::string& AssetGUID() const { return guid_; }
    /// Whether it names an asset.
    bool RuntimeKeyIsValid() const { return !guid_.empty(); }

private:
    std::string guid_;
};

} // namespace game
