#include "sdk/Scenario.h"

#include "engine/math/NumberAs.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace sdk {

namespace {
nlohmann::json& Current() {
    static nlohmann::json scenario = nlohmann::json::object();
    return scenario;
}
} // namespace

bool Scenario::LoadFile(const std::filesystem::path& file, std::string* error) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        if (error) *error = "cannot read the scenario file " + file.string();
        return false;
    }
    std::stringstream text;
    text << stream.rdbuf();
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (error) *error = "the scenario file " + file.string() + " is not a JSON object";
        return false;
    }
    Current() = std::move(parsed);
    return true;
}

void Scenario::Set(nlohmann::json scenario) {
    Current() = scenario.is_object() ? std::move(scenario) : nlohmann::json::object();
}

void Scenario::Reset() {
    Current() = nlohmann::json::object();
}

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
    return it != values.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

int Scenario::Integer(std::string_view section, std::string_view key, int fallback) {
    const auto& values = Section(section);
    auto it = values.find(std::string(key));
    if (it == values.end() || !it->is_number()) return fallback;
    return engine::NumberAs<int>(it->get<double>()).value_or(fallback);
}

std::string Scenario::Text(std::string_view section, std::string_view key, std::string fallback) {
    const auto& values = Section(section);
    auto it = values.find(std::string(key));
    return it != values.end() && it->is_string() ? it->get<std::string>() : std::move(fallback);
}

} // namespace sdk
