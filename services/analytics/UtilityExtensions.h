#pragma once

#include "services/analytics/EditorMessageType.h"

#include <string>

namespace services {

struct AnalyticsEvent;

/// The settings editor's checks of one event table entry.
class UtilityExtensions {
public:
    UtilityExtensions() = delete;

    /// Appends a line per problem of the entry (`analyticsEvent` null for a null entry) to
    /// `errorMessage`; true when `kind` is still None afterwards.
    static bool ValidateEvent(const std::string& key, const AnalyticsEvent* analyticsEvent,
                              std::string& errorMessage, EditorMessageType& kind);
    /// Append "\n[ERROR] <message>" or "\n[WARNING] <message>"; the kind becomes that of the
    /// last message.
    static void AppendErrorInternal(const std::string& message, std::string& errorMessage,
                                    EditorMessageType& kind);
    static void AppendWarningInternal(const std::string& message, std::string& errorMessage,
                                      EditorMessageType& kind);
};

} // namespace services
