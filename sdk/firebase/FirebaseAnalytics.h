#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

/// A Firebase-style analytics SDK. It records every call in order. Logging an event throws
/// `FirebaseAnalytics::NotReadyError` until the default Firebase app exists, and
/// always when the scenario section "firebaseAnalytics" sets `logEventThrows`.
class FirebaseAnalytics {
public:
    class NotReadyError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// A parameter carries text, a 64-bit integer or a double.
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
        bool operator==(const Parameter&) const = default;
    };
    struct LoggedEvent {
        std::string name;
        /// None for the form without parameters.
        std::optional<std::vector<Parameter>> parameters;
    };
    enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
    enum class ConsentStatus { Granted, Denied };
    using ConsentMap = std::vector<std::pair<ConsentType, ConsentStatus>>;

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetConsent(const ConsentMap& consent);
    static void SetUserId(const std::string& userId);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    static void LogEvent(const std::string& name);

    /// What the SDK was asked, in order ("collection True", "consent", "userId <id>",
    /// "userProperty <name>=<value>", "logEvent <name>"); a refused log is not recorded.
    static const std::vector<std::string>& Calls();
    static const std::vector<LoggedEvent>& Events();
    static const std::vector<ConsentMap>& Consents();
    static void Reset();
};

} // namespace sdk
