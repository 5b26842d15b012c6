#pragma once

#include "engine/assets/FieldCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// A test asset of level references, the configuration asset
/// "Config/AddressableScriptableObject". Nothing in the game reads its fields.
class AddressableScriptableObject {
public:
    /// Resource paths of assets.
    std::vector<std::string> Files{};
    /// Addressable keys of level assets ("Level_LV_1").
    std::vector<std::string> LevelBases{};

    /// The shared asset; null when it is not shipped.
    static std::shared_ptr<AddressableScriptableObject> Load();

    static void DescribeFields(engine::FieldList<AddressableScriptableObject>& fields);
};

} // namespace game
