#pragma once

namespace services {

/// How the privacy documents are shown.
enum class RedirectMode {
    InGamePopup = 0, ///< Fetched markdown texts in a popup.
    OpenWebpage = 1, ///< The documents' web pages in the browser.
};

} // namespace services
