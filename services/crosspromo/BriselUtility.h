#pragma once

#include "services/crosspromo/LocalCache.h"

#include <string>
#include <string_view>

namespace services {

/// The shipped list of cross-promotion media, "brisel-cache.json" in the streaming-assets folder.
class BriselUtility {
public:
    BriselUtility() = delete;

    static std::string LocalCacheFile();
    /// Read synchronously from the file; a missing or unreadable file logs an engine error and
    /// gives an empty cache, and text that is not the cache's form gives an empty cache.
    static LocalCache LoadLocalCache();
    /// Throws for text that is not the cache's form.
    static LocalCache ParseLocalCache(std::string_view text);
    /// For build tooling: writes the cache as one JSON line, creating its folder when missing.
    static void WriteLocalCache(const LocalCache& cache);
    static void EnsureDirectory();
};

} // namespace services
