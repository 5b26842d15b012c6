#pragma once

#include "engine/assets/FieldCodec.h"
#include "services/remoteconfig/RemoteSettingFields.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

namespace LiveOps {

/// One display rule of the cross-promotion card.
struct CrossPromoData {
    /// The level number after which the card shows: it matches when `displayIndex` − 1 is the
    /// current level index.
    int displayIndex = 0;
    /// The card plays the promotion's video instead of an image.
    bool isVideo = false;
    /// Volume of the card's video, 0 to 1.
    float volumeAmount = 0.f;
    /// 0 half page (frame 0, scale 1), 1 mini (frame 1, scale 0.5).
    int cardType = 0;

    static void DescribeFields(engine::FieldList<CrossPromoData>& fields) {
        fields.Add("displayIndex", &CrossPromoData::displayIndex)
            .Add("isVideo", &CrossPromoData::isVideo)
            .Add("volumeAmount", &CrossPromoData::volumeAmount)
            .Add("cardType", &CrossPromoData::cardType);
    }
};

} // namespace LiveOps

/// The game's cross-promotion settings asset "Config/CrossPromoSettings": the display rules (as
/// JSON text, remote key "crossPromoSettings"), the cards' auto-close times and the promotion
/// shown by default. Remote configuration overwrites the three bound fields in the shared asset
/// (the shipped "Config/DorvishConfig" lists it).
struct CrossPromoSettings {
    static constexpr const char* PinnedPromoID = "Quimbly2";

    /// Editor copy of the rules.
    std::vector<LiveOps::CrossPromoData> crossPromoData;
    /// The rules as a JSON array of objects with `displayIndex`, `isVideo`, `volumeAmount` and
    /// `cardType`.
    std::string crossPromoDataList;
    /// Auto-close time of a mini card, seconds; remote key "miniCrossPromoCloseDuration".
    float miniCrossPromoCloseDuration = 0.f;
    /// Auto-close time of a half-page card, seconds; remote key
    /// "halfPageCrossPromoCloseDuration".
    float halfPageCrossPromoCloseDuration = 0.f;

    /// "Quimbly2".
    static std::string GetPinnedPromoID() { return PinnedPromoID; }
    /// The rules parsed from `crossPromoDataList` on every read; text that is not such an array
    /// logs an error and counts as no rules.
    std::vector<LiveOps::CrossPromoData> CrossPromoDataList() const;
    /// Editor tool: `crossPromoDataList` written from `crossPromoData`.
    void ConvertCrossPromoDataToJson();
    /// Editor tool: `crossPromoData` read from `data`.
    void ParseJsonToCrossPromoList(const std::string& data);
    /// The rules in `json`; none when it is not an array of rule objects.
    static std::optional<std::vector<LiveOps::CrossPromoData>>
    ParseJsonToCrossPromoData(const std::string& json);

    static void DescribeFields(engine::FieldList<CrossPromoSettings>& fields) {
        fields.Add("crossPromoData", &CrossPromoSettings::crossPromoData)
            .Add("crossPromoDataList", &CrossPromoSettings::crossPromoDataList)
            .Add("miniCrossPromoCloseDuration", &CrossPromoSettings::miniCrossPromoCloseDuration)
            .Add("halfPageCrossPromoCloseDuration",
                 &CrossPromoSettings::halfPageCrossPromoCloseDuration);
    }
    /// The remote-bound fields: plain values, not used as defaults.
    static void DescribeRemoteSettings(services::RemoteSettingFields<CrossPromoSettings>& fields);
};

} // namespace game
