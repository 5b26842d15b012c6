#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

/// The values the simulated remote-configuration services hold on their "servers": one JSON
/// object from key to value. Texts, numbers and booleans are served as they are; objects and
/// arrays are served as their JSON text, as a remote console would store them.
class RemoteValues {
public:
    /// Replaces every value; anything but a JSON object is refused (answers false, keeps the
    /// values).
    static bool Set(const nlohmann::json& values);
    /// Reads a remote-values file; an unreadable or malformed file is refused with the reason.
    static bool LoadFile(const std::filesystem::path& file, std::string* error);
    /// The shipped defaults: the resource "remote/defaults", when present.
    static void LoadShippedDefaults();
    static void Clear();

    /// The value of `key` as the services store it, or none.
    static std::optional<nlohmann::json> Find(std::string_view key);
    static const nlohmann::json& All();

    /// A stored value as text: texts as they are, numbers in their shortest form, booleans as
    /// "true"/"false", objects and arrays as JSON.
    static std::string AsText(const nlohmann::json& value);
    static std::optional<bool> AsBool(const nlohmann::json& value);
    static std::optional<long long> AsLong(const nlohmann::json& value);
    static std::optional<double> AsDouble(const nlohmann::json& value);
};

} // namespace sdk
