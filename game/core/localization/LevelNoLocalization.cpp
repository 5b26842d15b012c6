#include "game/core/localization/LevelNoLocalization.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/tools/StringTools.h"
#include "game/levels/LevelManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelNoLocalization);

void LevelNoLocalization::Write() {
    const int number = GameManager->LevelManager->CurrentLevelIndexPO();
    if (auto label = Text())
        label->SetText(StringTools::LTR_RTL_Converter(
            LocalizationManagerFV::Translate("LEVEL").value_or(std::string()),
            std::to_string(number)));
}

} // namespace game
