#pragma once

#include <map>
#include <string>

namespace services {

/// The media that come with the app: URL to file name in the streaming-assets folder.
struct LocalCache {
    std::map<std::string, std::string> streamingAssets;
};

} // namespace services
