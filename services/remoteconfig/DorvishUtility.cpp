/*
 * Gives a bound field its cache id and reads its value, with a blank test choosing between key and
 * built id.
 */
#include "services/remoteconfig/DorvishUtility.h"

#include <algorithm>
#include <cctype>

namespace services {

bool DorvishUtility::IsBlank(const std::string& text) {
    // No characters at all also pass, so empty text is blank; unsigned char keeps isspace defined
    // for bytes above 127.
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string DorvishUtility::GetCacheId(const std::string& key, const RemoteBoundAsset& asset,
                                       const RemoteSettingField& field) {
    // A key of two spaces on asset "A", field "b" gives "A_b"; a non-blank key is not trimmed.
    return IsBlank(key) ? asset.name + "_" + field.name : key;
}

RemoteValue DorvishUtility::ExtractValue(const RemoteBoundAsset& asset,
                                         const RemoteSettingField& field,
                                         RemoteSettingAttribute::Parser parser) {
    return field.extract(asset.asset.get(), parser);
}

} // namespace services
