/*
 * Writes each custom Firebase event as one line of text into the inherited `sent` list, so that
 * tests can compare an event and its parameters as a plain string.
 */
#pragma once

#include "tests/services/analytics/FakeFirebaseAnalyticsService.h"

#include <optional>
#include <string>

namespace game::testing_analytics {

/// A Firebase service that records each custom event as "<name>" or
/// "<name> {<parameter>=<text>, ...}".
class RecordingFirebaseService : public services::testing_analytics::FakeFirebaseAnalyticsService {
public:
    void SendCustom(const std::string& eventName,
                    const std::optional<services::AnalyticsParameters>& parameters) override {
        std::string line = eventName;
        // An event without parameters stays a bare name, while an empty parameter set gives
        // "<name> {}".
        if (parameters) {
            line += " {";
            bool first = true;
            for (const auto& [name, value] : *parameters) {
                line += (first ? "" : ", ") + name + "=" + value.Text();
                first = false;
            }
            line += "}";
        }
        sent.push_back(line);
    }
};

} // namespace game::testing_analytics
