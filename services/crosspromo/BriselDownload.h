#pragma once

#include <string>

namespace services {

/// A cross-promotion media download in progress; `done` once its completion has run. `path` is
/// the recorded file, empty when nothing was stored.
struct BriselDownload {
    std::string url;
    bool done = false;
    std::string path;
};

} // namespace services
