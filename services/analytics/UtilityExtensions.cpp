/*
 * Checks one entry of the event table and gathers the problems as text for the settings editor.
 * The validation looks at the key, then at the entry pointer, then at the tokens, and passes each
 * finding to one of two append helpers. Message text and kind belong to the caller and are only
 * added to or overwritten here, so findings can build up over several calls.
 */
#include "services/analytics/UtilityExtensions.h"

#include "services/analytics/AnalyticsEvent.h"

namespace services {

namespace utility_extensions {

bool StartsOrEndsWithBlank(const std::string& text) {
    // The emptiness test must come first, because front() and back() are undefined on an empty
    // string. Only the space character counts; a tab passes.
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

} // namespace utility_extensions

void UtilityExtensions::AppendErrorInternal(const std::string& message, std::string& errorMessage,
                                            EditorMessageType& kind) {
    // The leading line break puts each message on its own line, so the first one also starts with
    // a break when the text was empty.
    errorMessage += "\n[ERROR] " + message;
    kind = EditorMessageType::Error;
}

void UtilityExtensions::AppendWarningInternal(const std::string& message, std::string& errorMessage,
                                              EditorMessageType& kind) {
    errorMessage += "\n[WARNING] " + message;
    kind = EditorMessageType::Warning;
}

bool UtilityExtensions::ValidateEvent(const std::string& key, const AnalyticsEvent* analyticsEvent,
                                      std::string& errorMessage, EditorMessageType& kind) {
    using utility_extensions::StartsOrEndsWithBlank;
    const std::string quoted = "\"" + key + "\"";
    const auto error = [&](const std::string& message) {
        AppendErrorInternal(message, errorMessage, kind);
    };
    const auto warning = [&](const std::string& message) {
        AppendWarningInternal(message, errorMessage, kind);
    };
    const std::string adjustBlank =
        "The adjust token of item " + quoted + " ends or starts with a space character.";

    if (key.empty())
        error("There is an item with an empty key");
    else if (StartsOrEndsWithBlank(key))
        error("The item " + quoted + " ends or starts with a space.");

    // The tokens below are read through this pointer, so a null entry ends the check here; a key
    // error found above stays in the text.
    if (!analyticsEvent) {
        error("The item " + quoted + " has null value.");
        return kind == EditorMessageType::None;
    }
    const std::string& token = analyticsEvent->token;
    const std::string& adjustToken = analyticsEvent->adjustToken();
    // Both tokens empty gives one combined warning instead of two.
    if (token.empty() && adjustToken.empty()) {
        warning("The adjust token and token of item " + quoted + " is empty.");
    } else if (token.empty()) {
        if (StartsOrEndsWithBlank(adjustToken)) error(adjustBlank);
        warning("The token of item " + quoted + " is empty.");
    } else {
        if (StartsOrEndsWithBlank(token))
            error("The token of item " + quoted + " ends or starts with a space character.");
        if (adjustToken.empty())
            warning("The adjust token of item " + quoted + " is empty.");
        else if (StartsOrEndsWithBlank(adjustToken))
            error(adjustBlank);
    }
    // Looks at the stored Android and iOS tokens themselves. Android is tested first, so when both
    // are empty only its warning appears.
    if (analyticsEvent->_overrideAdjustTokenForIOS) {
        if (analyticsEvent->_adjustToken.empty())
            warning("Override token for IOS is selected yet Adjust Android Token of item " +
                    quoted + " is empty.");
        else if (analyticsEvent->_adjustTokenIOS.empty())
            warning("Override token for IOS is selected yet Adjust IOS Token of item " + quoted +
                    " is empty.");
    }
    // The kind is never reset here, so a caller that wants a verdict on this entry alone must pass
    // in None.
    return kind == EditorMessageType::None;
}

} // namespace services
