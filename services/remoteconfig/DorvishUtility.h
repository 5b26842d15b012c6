#pragma once

#include "services/remoteconfig/RemoteBoundAsset.h"

#include <string>

namespace services {

/// The cache id and carried value of a bound field.
class DorvishUtility {
public:
    DorvishUtility() = delete;

    /// The key itself, or for a blank key (empty or white space only) the asset's name, "_" and
    /// the field's name.
    static std::string GetCacheId(const std::string& key, const RemoteBoundAsset& asset,
                                  const RemoteSettingField& field);
    /// The field's value as carried (see `RemoteSettingField::extract`).
    static RemoteValue ExtractValue(const RemoteBoundAsset& asset, const RemoteSettingField& field,
                                    RemoteSettingAttribute::Parser parser);
    /// True for a text that is empty or white space only.
    static bool IsBlank(const std::string& text);
};

} // namespace services
