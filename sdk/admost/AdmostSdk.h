#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace sdk {

/// The Admost SDK's start and its Adjust user id.
///
/// Scenario section "admost": `startSeconds` (simulated latency, default 0: the start answers in
/// the next frame), `startFails` (default false) and `startError` (the failure's message,
/// default "Admost initialization failed").
class AdmostSdk {
public:
    /// The start record: fields in the order they were set, each kept as set (texts and bools).
    class Configuration {
    public:
        explicit Configuration(const std::string& appId) { Set("appId", appId); }

        Configuration& SetUserChild(const std::string& value) { return Set("userChild", value); }
        Configuration& SetHuaweiApp(bool value) { return Set("huaweiApp", value); }
        Configuration& SetApiHttps(bool value) { return Set("apiHttps", value); }
        Configuration& SetUserConsent(const std::string& value) {
            return Set("userConsent", value);
        }
        Configuration& SetSubjectToGDPR(const std::string& value) {
            return Set("subjectToGDPR", value);
        }
        Configuration& SetSubjectToCCPA(const std::string& value) {
            return Set("subjectToCCPA", value);
        }

        /// The fields as set, in order.
        const nlohmann::ordered_json& Fields() const { return fields_; }

    private:
        Configuration& Set(const char* field, nlohmann::ordered_json value) {
            fields_[field] = std::move(value);
            return *this;
        }

        nlohmann::ordered_json fields_ = nlohmann::ordered_json::object();
    };

    using Completion = std::function<void(bool success, const std::string& message)>;

    /// Starts the SDK with `configuration`; `completion` answers on the main thread.
    static void Start(const Configuration& configuration, Completion completion);
    static void SetAdjustUserId(const std::string& adjustUserId);
    static const std::string& AdjustUserId();
    /// The records of every start, in order.
    static const std::vector<Configuration>& Starts();

    static void Reset();
};

} // namespace sdk
