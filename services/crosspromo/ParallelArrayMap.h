#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace services {

/// A table of text to text stored as two parallel arrays of equal length:
/// {"m_keys":[key, ...],"m_values":[value, ...]}.
class ParallelArrayMap {
public:
    ParallelArrayMap() = delete;

    /// Throws std::invalid_argument for anything but two string arrays of equal length; a
    /// repeated key keeps its last value.
    static std::map<std::string, std::string> Read(const nlohmann::json& json);
    static nlohmann::json Write(const std::map<std::string, std::string>& table);
};

} // namespace services
