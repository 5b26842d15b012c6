#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace sdk {

/// What Adjust reports after a session or an event reached (or failed to reach) its servers; a
/// field Adjust did not send is absent.
struct AdjustSessionSuccess {
    std::optional<std::string> message;
    std::optional<std::string> timestamp;
    std::optional<std::string> adid;
    std::optional<nlohmann::json> jsonResponse;
};

struct AdjustSessionFailure {
    std::optional<std::string> message;
    std::optional<std::string> timestamp;
    std::optional<std::string> adid;
    bool willRetry = false;
    std::optional<nlohmann::json> jsonResponse;
};

struct AdjustEventSuccess {
    std::optional<std::string> message;
    std::optional<std::string> timestamp;
    std::optional<std::string> adid;
    std::optional<std::string> eventToken;
    std::optional<std::string> callbackId;
    std::optional<nlohmann::json> jsonResponse;
};

struct AdjustEventFailure {
    std::optional<std::string> message;
    std::optional<std::string> timestamp;
    std::optional<std::string> adid;
    std::optional<std::string> eventToken;
    std::optional<std::string> callbackId;
    bool willRetry = false;
    std::optional<nlohmann::json> jsonResponse;
};

} // namespace sdk
