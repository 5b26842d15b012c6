/*
 * Looks up one key's translation and writes it to the bound text. Page runs this for each of its
 * entries when it spawns with localization on.
 */
#include "game/services/subscription/LocalizationData.h"

#include "engine/log/EngineLog.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/tools/StringTools.h"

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
    // Upper-casing comes after the lookup, so the key itself is used exactly as written.
    if (toUpper) translation = StringTools::ToUpper(translation);
    text->SetText(translation);
}

} // namespace game
