#include "sdk/remote/RemoteValues.h"

#include "engine/assets/Resources.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sdk {

namespace {

nlohmann::json& Values() {
    static nlohmann::json values = nlohmann::json::object();
    return values;
}

template <class Number> std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

bool RemoteValues::Set(const nlohmann::json& values) {
    if (!values.is_object()) return false;
    Values() = values;
    return true;
}

bool RemoteValues::LoadFile(const std::filesystem::path& file, std::string* error) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        if (error) *error = "cannot read the remote values file " + file.string();
        return false;
    }
    std::stringstream text;
    text << stream.rdbuf();
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (error) *error = "the remote values file " + file.string() + " is not a JSON object";
        return false;
    }
    Values() = std::move(parsed);
    return true;
}

void RemoteValues::LoadShippedDefaults() {
    if (auto defaults = engine::Resources::TryLoad("remote/defaults");
        defaults && defaults->is_object()) {
        Values() = *defaults;
    }
}

void RemoteValues::Clear() {
    Values() = nlohmann::json::object();
}

std::optional<nlohmann::json> RemoteValues::Find(std::string_view key) {
    auto it = Values().find(std::string(key));
    if (it == Values().end()) return std::nullopt;
    return *it;
}

const nlohmann::json& RemoteValues::All() {
    return Values();
}

std::string RemoteValues::AsText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

std::optional<bool> RemoteValues::AsBool(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<long long>() != 0;
    if (value.is_string()) {
        auto text = value.get<std::string>();
        if (text == "true" || text == "True" || text == "1") return true;
        if (text == "false" || text == "False" || text == "0") return false;
    }
    return std::nullopt;
}

std::optional<long long> RemoteValues::AsLong(const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_number_float()) {
        double number = value.get<double>();
        if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 9.0e18) {
            return static_cast<long long>(number);
        }
        return std::nullopt;
    }
    if (value.is_string()) return ParseWhole<long long>(value.get<std::string>());
    return std::nullopt;
}

std::optional<double> RemoteValues::AsDouble(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        auto parsed = nlohmann::json::parse(value.get<std::string>(), nullptr, false);
        if (!parsed.is_discarded() && parsed.is_number()) return parsed.get<double>();
    }
    return std::nullopt;
}

} // namespace sdk
