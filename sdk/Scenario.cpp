/*
 * Holds the one JSON object from which simulations read their settings. MergeFile parses a file,
 * merges it into a copy, checks the result and only then makes it current, while Set stores an
 * object without running Check. The typed readers go through Section and give the caller's
 * fallback when a section or value is missing or of the wrong type.
 */
#include "sdk/Scenario.h"

#include "engine/math/NumberAs.h"
#include "sdk/NetworkScenario.h"

#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace sdk {

namespace {
nlohmann::json& Current() {
    static nlohmann::json scenario = nlohmann::json::object();
    return scenario;
}
} // namespace

std::optional<std::string> Scenario::MergeFile(const std::filesystem::path& file) {
    const auto name = "the scenario file " + file.string();
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return "cannot read " + name;
    std::stringstream text;
    text << stream.rdbuf();
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& error) {
        return name + " is not JSON: " + error.what();
    }
    if (!parsed.is_object()) return name + " is not a JSON object";
    // Working on a copy lets a failing file leave the current scenario untouched. If store holds a
    // = 1 and b = 2 and the file's store has b = null and c = 3, the merged store holds a = 1 and
    // c = 3.
    auto merged = Current();
    merged.merge_patch(parsed);
    // The merged whole is checked, not the file alone, so the error can also concern a section
    // that Set had put there earlier.
    if (auto error = Check(merged)) return name + ": " + *error;
    Current() = std::move(merged);
    return std::nullopt;
}

std::optional<std::string> Scenario::Check(const nlohmann::json& scenario) {
    // Every section a simulation reads; the ad module's simulated mediation service reads
    // "dummyMediation".
    static const std::set<std::string> kSections{"adjust",
                                                 "admost",
                                                 "amazon",
                                                 "applovin",
                                                 "dummyMediation",
                                                 "engineServices",
                                                 "facebook",
                                                 "firebase",
                                                 "firebaseAnalytics",
                                                 "firebaseCrashlytics",
                                                 "firebaseRemoteConfig",
                                                 "network",
                                                 "random",
                                                 "store",
                                                 "usercentrics"};
    if (!scenario.is_object()) return std::string("a scenario must be a JSON object");
    for (const auto& [name, section] : scenario.items()) {
        // A simulation's new section must be added to kSections, or every scenario that uses it is
        // refused here. The set keeps its names sorted, so the message lists them in a stable
        // order.
        if (!kSections.contains(name)) {
            std::string known;
            for (const auto& sectionName : kSections)
                known += (known.empty() ? "" : ", ") + sectionName;
            return "\"" + name + "\" is not a section of a scenario (" + known + ")";
        }
        if (!section.is_object()) return "the section \"" + name + "\" must be an object";
    }
    if (auto network = scenario.find("network");
        network != scenario.end() && network->is_object()) {
        // The definition is thrown away; the section is read here only to get its error text.
        engine::SimulatedNetworkDefinition definition;
        if (auto error = NetworkScenario::Read(*network, definition)) return error;
    }
    if (auto random = scenario.find("random"); random != scenario.end()) {
        // The loop above has already refused a section that is not an object, so items() walks
        // named members here.
        for (const auto& [name, value] : random->items()) {
            if (name != "seed") return "random." + name + " is not a member of random (seed)";
            // Parsing stores 5 as unsigned, so it passes, while -1 and 1.5 do not. A 5 put into
            // the JSON from a signed int in code is stored as signed and is refused as well.
            if (!value.is_number_unsigned())
                return std::string("random.seed must be a whole number of 0 or more");
        }
    }
    return std::nullopt;
}

void Scenario::Set(nlohmann::json scenario) {
    // Anything but an object, null included, becomes an empty object. Together with the checks in
    // MergeFile this keeps Current() an object, as the lookup in Section expects.
    Current() = scenario.is_object() ? std::move(scenario) : nlohmann::json::object();
}

void Scenario::Reset() {
    Current() = nlohmann::json::object();
}

// The result points into the current scenario or to a shared empty object. Do not keep it across
// MergeFile, Set or Reset, which replace the scenario it points into.
const nlohmann::json& Scenario::Section(std::string_view name) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = Current().find(std::string(name));
    return it != Current().end() && it->is_object() ? *it : empty;
}

double Scenario::Number(std::string_view section, std::string_view key, double fallback) {
    const auto& values = Section(section);
    auto it = values.find(std::string(key));
    return it != values.end() && it->is_number() ? it->get<double>() : fallback;
}

bool Scenario::Flag(std::string_view section, std::string_view key, bool fallback) {
    const auto& values = Section(section);
    auto it = values.find(std::string(key));
    // Only a JSON boolean counts: the number 1 or the text "true" gives the fallback.
    return it != values.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

int Scenario::Integer(std::string_view section, std::string_view key, int fallback) {
    const auto& values = Section(section);
    auto it = values.find(std::string(key));
    if (it == values.end() || !it->is_number()) return fallback;
    // The value is read as a double whatever its JSON form, so 3 and 3.0 reach NumberAs as the
    // same number; an empty result gives the fallback.
    return engine::NumberAs<int>(it->get<double>()).value_or(fallback);
}

std::string Scenario::Text(std::string_view section, std::string_view key, std::string fallback) {
    const auto& values = Section(section);
    auto it = values.find(std::string(key));
    return it != values.end() && it->is_string() ? it->get<std::string>() : std::move(fallback);
}

} // namespace sdk
