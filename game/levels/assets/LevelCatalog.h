#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The start of every level asset key ("Level_LV_1").
inline constexpr std::string_view kLevelKeyPrefix = "Level_";

/// The level asset keys the addressables catalog reaches: each explicit key and each ".json"
/// file of the catalog's folders whose name starts with "Level_" ("Level_LV_1"), once each, in
/// natural order. None without a catalog.
std::vector<std::string> LevelCatalogKeys();

/// Natural order: runs of digits compare by value, the rest by character, so "Level_LV_9" comes
/// before "Level_LV_10".
bool NaturalLess(const std::string& a, const std::string& b);

} // namespace game
