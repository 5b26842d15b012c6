/*
 * Converts between a string map and its form as two JSON arrays, pairing keys and values by index.
 */
#include "services/crosspromo/ParallelArrayMap.h"

#include <stdexcept>

namespace services {

std::map<std::string, std::string> ParallelArrayMap::Read(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a key table must be an object");
    const auto keys = json.find("m_keys");
    const auto values = json.find("m_values");
    // An object with neither array counts as an empty table, while one with a single array is an
    // error.
    if (keys == json.end() && values == json.end()) return {};
    if (keys == json.end() || values == json.end() || !keys->is_array() || !values->is_array() ||
        keys->size() != values->size())
        throw std::invalid_argument("a key table needs m_keys and m_values of equal length");
    std::map<std::string, std::string> table;
    // Keys a, b, a with values 1, 2, 3 give a = 3 and b = 2.
    for (std::size_t i = 0; i < keys->size(); ++i)
        table[(*keys)[i].get<std::string>()] = (*values)[i].get<std::string>();
    return table;
}

nlohmann::json ParallelArrayMap::Write(const std::map<std::string, std::string>& table) {
    auto keys = nlohmann::json::array();
    auto values = nlohmann::json::array();
    // Each pass adds one key and one value, which keeps the arrays equal in length and in key
    // order.
    for (const auto& [key, value] : table) {
        keys.push_back(key);
        values.push_back(value);
    }
    return {{"m_keys", std::move(keys)}, {"m_values", std::move(values)}};
}

} // namespace services
