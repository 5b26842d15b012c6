#pragma once

#include <optional>
#include <string>

namespace game {

/// The running timed challenge's progress, stored as compact JSON under "EventSaveDataJson".
struct EventData {
    /// The goal whenever the controller creates a record.
    static constexpr int kRequestedLevelCount = 30;

    int CompletedLevelCount = 0;
    int RequestedLevelCount = kRequestedLevelCount;

    /// "completed/requested", as the challenge's counters show it.
    std::string ProgressText() const;

    /// {"CompletedLevelCount":n,"RequestedLevelCount":m}, members in that order.
    std::string ToJson() const;
    /// None for text that is not such an object with whole-number members.
    static std::optional<EventData> FromJson(const std::string& text);

    /// The stored "TimeSaveJson" (default empty): the challenge's start time as text.
    static std::string TimeSaveJson();
    static void SetTimeSaveJson(const std::string& value);
};

} // namespace game
