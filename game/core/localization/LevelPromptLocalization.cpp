#include "game/core/localization/LevelPromptLocalization.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/localization/TitlePanel.h"
#include "game/core/ui/UIManager.h"
#include "game/features/leftorright/LevelCreatorLOR.h"
#include "game/levels/LevelManager.h"
#include "game/levels/creators/LevelCreatorJB.h"
#include "game/levels/creators/LevelCreatorLV.h"
#include "game/levels/creators/LevelCreatorSB.h"

#include <optional>
#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelPromptLocalization);

void LevelPromptLocalization::SwitchWriterByCreator() {
    const auto& levels = GameManager->LevelManager;
    const auto& creator = levels->CurrentCreator;
    if (!creator) return;
    const std::string& id = levels->currentLevelId;
    const auto& title = UiManager->TitlePanel;
    std::optional<std::string> prompt;
    engine::Color color;
    if (creator.As<LevelCreatorLV>()) {
        prompt = LocalizationManagerFV::Translate("LV_" + id);
        color = title->DefaultPromptColor();
    } else if (creator.As<LevelCreatorSB>()) {
        prompt = LocalizationManagerFV::Translate("SB_" + id);
        color = title->DefaultPromptColor();
    } else if (creator.As<LevelCreatorJB>()) {
        // Only a missing term falls back; one that translates to empty text shows empty.
        prompt = LocalizationManagerFV::Translate("JB_" + id);
        if (!prompt) prompt = LocalizationManagerFV::Translate("LV_" + id);
        color = title->DefaultPromptColor();
    } else if (creator.As<LevelCreatorLOR>()) {
        prompt = LocalizationManagerFV::Translate("LOR_PROMPT");
        color = title->LeftOrRightPromptColor();
    } else {
        return;
    }
    if (auto label = Text()) {
        label->SetText(prompt.value_or(std::string()));
        label->SetColor(color);
    }
}

} // namespace game
