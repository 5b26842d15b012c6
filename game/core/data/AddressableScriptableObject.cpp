#include "game/core/data/AddressableScriptableObject.h"

#include "framework/core/TWUtility.h"

namespace game {

std::shared_ptr<AddressableScriptableObject> AddressableScriptableObject::Load() {
    return framework::TWUtility::LoadConfig<AddressableScriptableObject>();
}

void AddressableScriptableObject::DescribeFields(
    engine::FieldList<AddressableScriptableObject>& fields) {
    fields.Add("Files", &AddressableScriptableObject::Files)
        .Add("LevelBases", &AddressableScriptableObject::LevelBases);
}

} // namespace game
