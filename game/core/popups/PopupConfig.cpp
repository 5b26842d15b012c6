#include "game/core/popups/PopupConfig.h"

#include "framework/core/TWUtility.h"

namespace game {

void PopupTemplateEntry::DescribeFields(engine::FieldList<PopupTemplateEntry>& fields) {
    fields.Add("key", &PopupTemplateEntry::key).Add("value", &PopupTemplateEntry::value);
}

std::shared_ptr<PopupConfig> PopupConfig::Load() {
    return framework::TWUtility::LoadConfig<PopupConfig>();
}

const std::string* PopupConfig::TemplateOf(PopupType popupType) const {
    for (const auto& entry : popups) {
        if (entry.key == popupType) return &entry.value;
    }
    return nullptr;
}

void PopupConfig::DescribeFields(engine::FieldList<PopupConfig>& fields) {
    fields.Add("popupCanvas", &PopupConfig::popupCanvas).Add("popups", &PopupConfig::popups);
}

} // namespace game
