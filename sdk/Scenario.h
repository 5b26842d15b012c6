#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace sdk {

/// How the simulated SDKs answer: one JSON object with a section per SDK (fill, latency,
/// failures, consent answers...). A section that is missing answers with each SDK's defaults.
class Scenario {
public:
    static bool LoadFile(const std::filesystem::path& file, std::string* error);
    static void Set(nlohmann::json scenario);
    static void Reset();
    /// The section's object, or an empty object.
    static const nlohmann::json& Section(std::string_view name);
    /// A number from a section, or `fallback` when missing or not a number.
    static double Number(std::string_view section, std::string_view key, double fallback);
    static bool Flag(std::string_view section, std::string_view key, bool fallback);
    /// A whole number from a section, or `fallback` when missing, not a number, a fraction or
    /// out of the range of `int`.
    static int Integer(std::string_view section, std::string_view key, int fallback);
    /// A text from a section, or `fallback` when missing or not a text.
    static std::string Text(std::string_view section, std::string_view key, std::string fallback);
};

} // namespace sdk
