/*
 * Gathers level keys from the addressables catalog, both those it lists by name and those implied
 * by JSON files in its folders, and returns them without duplicates in natural order. A catalog
 * that cannot be loaded or is not an object gives an empty list.
 */
#include "game/levels/assets/LevelCatalog.h"

#include "engine/assets/Resources.h"
#include "engine/storage/DataPaths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace game {

namespace {} // namespace

std::vector<std::string> LevelCatalogKeys() {
    std::vector<std::string> keys;
    // Both sources pass through this filter: a key needs at least one character after the prefix,
    // and one that is listed and also found as a file is kept once.
    const auto add = [&keys](const std::string& key) {
        if (key.size() > kLevelKeyPrefix.size() && key.starts_with(kLevelKeyPrefix) &&
            std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(key);
        }
    };
    const auto catalog = engine::Resources::TryLoad("addressables");
    if (catalog && catalog->is_object()) {
        if (const auto it = catalog->find("keys"); it != catalog->end() && it->is_object()) {
            for (const auto& item : it->items()) add(item.key());
        }
        if (const auto it = catalog->find("folders"); it != catalog->end() && it->is_array()) {
            for (const auto& folder : *it) {
                if (!folder.is_string()) continue;
                const auto directory = engine::DataPaths::AssetsPath() / folder.get<std::string>();
                std::error_code error;
                // With the error code, a folder that cannot be opened yields an empty range
                // instead of throwing, so it adds no keys.
                for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
                    if (entry.path().extension() == ".json") add(entry.path().stem().string());
                }
            }
        }
    }
    std::sort(keys.begin(), keys.end(), NaturalLess);
    return keys;
}

// Compares digit runs by value and other characters one by one, so "LV_9" sorts before "LV_10".
bool NaturalLess(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digitA = std::isdigit(static_cast<unsigned char>(a[i]));
        const bool digitB = std::isdigit(static_cast<unsigned char>(b[j]));
        if (digitA && digitB) {
            std::size_t endA = i;
            std::size_t endB = j;
            while (endA < a.size() && std::isdigit(static_cast<unsigned char>(a[endA]))) ++endA;
            while (endB < b.size() && std::isdigit(static_cast<unsigned char>(b[endB]))) ++endB;
            const auto runA = a.substr(i, endA - i);
            const auto runB = b.substr(j, endB - j);
            // A run of zeros alone has no other digit; the minimum clamps the search result to the
            // length and leaves an empty text.
            const auto trimmedA = runA.substr(std::min(runA.find_first_not_of('0'), runA.size()));
            const auto trimmedB = runB.substr(std::min(runB.find_first_not_of('0'), runB.size()));
            // Without leading zeros the longer run is the larger number, and equal lengths compare
            // as text. No conversion to an integer takes place, so long runs cannot overflow.
            if (trimmedA.size() != trimmedB.size()) return trimmedA.size() < trimmedB.size();
            if (trimmedA != trimmedB) return trimmedA < trimmedB;
            i = endA;
            j = endB;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // The string that ends first sorts first. "LV_01" and "LV_1" both have nothing left and count
    // as equivalent.
    return a.size() - i < b.size() - j;
}

} // namespace game
