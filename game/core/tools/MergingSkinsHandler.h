#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Skeleton;
} // namespace engine

namespace game {

/// One skin choice of a skeleton (for example a garment slot): the skins that can fill it.
struct SkinData {
    /// The choice's name.
    std::string Key;
    /// The skin names that can fill the choice, by index.
    std::vector<std::string> SkinNames{};
    /// Index into `SkinNames` of the chosen skin. Run-time state, not read from the scene: every
    /// choice starts at 0.
    std::int32_t CurrentSkinIndex = 0;

    static void DescribeFields(engine::FieldList<SkinData>& fields);
};

/// The choices of a skeleton; their order is the order in which their skins are combined.
struct SkinDataContainer {
    std::vector<SkinData> SkinDatas{};

    static void DescribeFields(engine::FieldList<SkinDataContainer>& fields);
};

/// Builds one skin for a skeleton out of its skin choices. Nothing happens when it starts; it
/// acts only through `SetSkin`.
class MergingSkinsHandler : public engine::Component {
public:
    /// Chooses skin `id` for the first choice named `key`, then gives the skeleton one skin
    /// named "default" made of every choice's current skin, in list order, with the slots back
    /// in their setup pose. An unknown key writes an error line and changes nothing; a chosen
    /// index or skin name that does not exist writes an error line after the choice was stored,
    /// and the skeleton keeps its skin.
    void SetSkin(std::string_view key, int id = 0);

    static void DescribeFields(engine::FieldList<MergingSkinsHandler>& fields);

    game::SkinDataContainer SkinDataContainer;
    engine::Ref<engine::Skeleton> skel;
};

} // namespace game
