#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// The Admost SDK's remote configuration: typed getters that answer the remote value of a key,
/// or the caller's default when the key is missing or its value does not convert.
class AdmostRemoteConfig {
public:
    static bool GetBool(std::string_view key, bool defaultValue);
    static long long GetLong(std::string_view key, long long defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static double GetDouble(std::string_view key, double defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    /// Keys asked for, in order (the SDK's record).
    static const std::vector<std::string>& AskedKeys();
    static void Reset();
};

} // namespace sdk
