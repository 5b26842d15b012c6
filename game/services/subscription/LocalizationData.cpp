#include "game/services/subscription/LocalizationData.h"

#include "engine/log/EngineLog.h"
#include "game/core/localization/LocalizationManagerFV.h"

#include <algorithm>
#include <cctype>

namespace game {

void LocalizationData::Apply() const {
    if (!text) {
        engine::EngineLog::Error("Add text for localization");
        return;
    }
    if (key.empty()) {
        engine::EngineLog::Error("Add key for localization");
        return;
    }
    auto translation = LocalizationManagerFV::GetTranslationByKey(key);
    if (toUpper) {
        std::transform(translation.begin(), translation.end(), translation.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    text->SetText(translation);
}

} // namespace game
