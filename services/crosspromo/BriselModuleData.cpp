/*
 * Converts the record of downloaded files between its JSON text and two maps, one for images and
 * one for videos.
 */
#include "services/crosspromo/BriselModuleData.h"

#include "services/crosspromo/ParallelArrayMap.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace services {

BriselModuleData BriselModuleData::Parse(std::string_view text) {
    // Empty text passes this test too, and the parser would throw on it. The unsigned parameter
    // keeps negative char values out of isspace.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }))
        return {};
    const auto json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::invalid_argument("the module data must be an object");
    BriselModuleData data;
    // A missing key leaves its map empty.
    if (const auto images = json.find("images"); images != json.end())
        data.images = ParallelArrayMap::Read(*images);
    if (const auto videos = json.find("videos"); videos != json.end())
        data.videos = ParallelArrayMap::Read(*videos);
    return data;
}

std::string BriselModuleData::ToJson() const {
    return nlohmann::json{{"images", ParallelArrayMap::Write(images)},
                          {"videos", ParallelArrayMap::Write(videos)}}
        .dump();
}

} // namespace services
