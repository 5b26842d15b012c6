#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

/// How the simulated SDKs and the simulated network answer: one JSON object with a section per
/// SDK (fill, latency, failures, consent answers...) and a "network" section (`NetworkScenario`).
/// A section that is missing answers with each SDK's defaults.
class Scenario {
public:
    /// Reads a scenario file and lays it over the current scenario: a member of the file
    /// replaces the same member, objects merge member by member and null removes a member.
    /// Answers the error text naming the file and what is wrong with it; the current scenario
    /// then stays.
    static std::optional<std::string> MergeFile(const std::filesystem::path& file);
    /// Names the first section no simulation reads or that is not an object, or what is wrong
    /// with the network section; none for a scenario the simulations can read.
    static std::optional<std::string> Check(const nlohmann::json& scenario);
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
