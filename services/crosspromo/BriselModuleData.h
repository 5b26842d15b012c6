#pragma once

#include <map>
#include <string>
#include <string_view>

namespace services {

/// What the cross-promotion module keeps between runs: the local file of each downloaded image
/// and video, by URL. Stored in the preference "persistentData".
struct BriselModuleData {
    std::map<std::string, std::string> images;
    std::map<std::string, std::string> videos;

    /// Blank text is empty data; throws for text that is not the stored form.
    static BriselModuleData Parse(std::string_view text);
    std::string ToJson() const;
};

} // namespace services
