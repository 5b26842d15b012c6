#pragma once

#include "engine/assets/FieldCodec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace services {

/// One of the publisher's other games, as remote configuration delivers it.
struct CrossPromo {
    std::string title;
    /// Store link opened on a tap.
    std::string clickUrl;
    /// Requested once each time a card with this promotion is shown.
    std::string impressionUrl;
    /// Image among the app's own resources, used when no downloaded image is available.
    std::string localImagePath;
    std::vector<std::string> hrImages;
    std::vector<std::string> mrImages;
    std::vector<std::string> lrImages;
    std::string videoUrl;
    /// Appended directly to the downloaded video's file name, so it carries its own dot.
    std::string remoteVideoExtension;
    /// Relative to the streaming-assets folder.
    std::string localVideoPath;
    std::int64_t iosAppID = 0;
    std::string iosDeeplinkUrl;

    static void DescribeFields(engine::FieldList<CrossPromo>& list) {
        list.Add("title", &CrossPromo::title)
            .Add("clickUrl", &CrossPromo::clickUrl)
            .Add("impressionUrl", &CrossPromo::impressionUrl)
            .Add("localImagePath", &CrossPromo::localImagePath)
            .Add("hrImages", &CrossPromo::hrImages)
            .Add("mrImages", &CrossPromo::mrImages)
            .Add("lrImages", &CrossPromo::lrImages)
            .Add("videoUrl", &CrossPromo::videoUrl)
            .Add("remoteVideoExtension", &CrossPromo::remoteVideoExtension)
            .Add("localVideoPath", &CrossPromo::localVideoPath)
            .Add("iosAppID", &CrossPromo::iosAppID)
            .Add("iosDeeplinkUrl", &CrossPromo::iosDeeplinkUrl);
    }
};

void to_json(nlohmann::json& json, const CrossPromo& promo);

} // namespace services
