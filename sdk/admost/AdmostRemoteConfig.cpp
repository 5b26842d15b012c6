#include "sdk/admost/AdmostRemoteConfig.h"

#include "sdk/remote/RemoteValues.h"

#include <limits>

namespace sdk {

namespace {

std::vector<std::string>& Asked() {
    static std::vector<std::string> asked;
    return asked;
}

std::optional<nlohmann::json> Lookup(std::string_view key) {
    Asked().emplace_back(key);
    return RemoteValues::Find(key);
}

} // namespace

bool AdmostRemoteConfig::GetBool(std::string_view key, bool defaultValue) {
    auto value = Lookup(key);
    return value ? RemoteValues::AsBool(*value).value_or(defaultValue) : defaultValue;
}

long long AdmostRemoteConfig::GetLong(std::string_view key, long long defaultValue) {
    auto value = Lookup(key);
    return value ? RemoteValues::AsLong(*value).value_or(defaultValue) : defaultValue;
}

int AdmostRemoteConfig::GetInt(std::string_view key, int defaultValue) {
    auto value = Lookup(key);
    if (!value) return defaultValue;
    auto number = RemoteValues::AsLong(*value);
    if (!number || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(*number);
}

double AdmostRemoteConfig::GetDouble(std::string_view key, double defaultValue) {
    auto value = Lookup(key);
    return value ? RemoteValues::AsDouble(*value).value_or(defaultValue) : defaultValue;
}

std::string AdmostRemoteConfig::GetString(std::string_view key, std::string_view defaultValue) {
    auto value = Lookup(key);
    return value ? RemoteValues::AsText(*value) : std::string(defaultValue);
}

const std::vector<std::string>& AdmostRemoteConfig::AskedKeys() {
    return Asked();
}

void AdmostRemoteConfig::Reset() {
    Asked().clear();
}

} // namespace sdk
