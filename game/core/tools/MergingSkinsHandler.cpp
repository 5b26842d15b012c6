#include "game/core/tools/MergingSkinsHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(MergingSkinsHandler);

void SkinData::DescribeFields(engine::FieldList<SkinData>& fields) {
    fields.Add("Key", &SkinData::Key).Add("SkinNames", &SkinData::SkinNames);
}

void SkinDataContainer::DescribeFields(engine::FieldList<SkinDataContainer>& fields) {
    fields.Add("SkinDatas", &SkinDataContainer::SkinDatas);
}

void MergingSkinsHandler::DescribeFields(engine::FieldList<MergingSkinsHandler>& fields) {
    fields.Add("SkinDataContainer", &MergingSkinsHandler::SkinDataContainer)
        .Add("skel", &MergingSkinsHandler::skel);
}

void MergingSkinsHandler::SetSkin(std::string_view key, int id) {
    auto& choices = SkinDataContainer.SkinDatas;
    const auto choice = std::find_if(choices.begin(), choices.end(),
                                     [key](const SkinData& data) { return data.Key == key; });
    if (choice == choices.end()) {
        engine::EngineLog::Error("MergingSkinsHandler on '" + DisplayName() +
                                 "' has no skin choice '" + std::string(key) + "'");
        return;
    }
    choice->CurrentSkinIndex = id;

    std::vector<std::string> skinNames;
    for (const auto& data : choices) {
        const auto index = data.CurrentSkinIndex;
        if (index < 0 || index >= static_cast<int>(data.SkinNames.size())) {
            engine::EngineLog::Error("MergingSkinsHandler on '" + DisplayName() + "': choice '" +
                                     data.Key + "' has no skin " + std::to_string(index));
            return;
        }
        skinNames.push_back(data.SkinNames[static_cast<std::size_t>(index)]);
    }
    if (!skel) {
        engine::EngineLog::Error("MergingSkinsHandler on '" + DisplayName() + "' has no skeleton");
        return;
    }
    skel->MergeSkins(skinNames);
}

} // namespace game
