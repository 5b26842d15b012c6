#pragma once

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace testing_support {

/// The assets folder the build assembled (QUIMBLY_ASSETS), for tests that check shipped data.
inline std::filesystem::path ShippedAssets() {
    const char* env = std::getenv("QUIMBLY_ASSETS");
    return env ? std::filesystem::path(env) : std::filesystem::path("assets");
}

/// A shipped JSON file, or a discarded value when it is missing or malformed.
inline nlohmann::json ReadShippedJson(const std::filesystem::path& relative) {
    return nlohmann::json::parse(std::ifstream(ShippedAssets() / relative), nullptr, false);
}

/// Calls `visit` with the fields of every component of `type` in an object tree.
inline void ForEachComponentFields(const nlohmann::json& object, const std::string& type,
                                   const std::function<void(const nlohmann::json&)>& visit) {
    for (const auto& component : object.value("components", nlohmann::json::array()))
        if (component.value("type", "") == type)
            visit(component.value("fields", nlohmann::json::object()));
    for (const auto& child : object.value("children", nlohmann::json::array()))
        ForEachComponentFields(child, type, visit);
}

} // namespace testing_support
