#include "game/core/ui/CustomSetting.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(CustomSetting);

void CustomSetting::InitializeSetting(const engine::Ref<game::GameManager>& gameManager,
                                      StateAction onClickAdditional) {
    InitializeToggle(gameManager, [this](bool isEnabled) {
        ShowPicture(isEnabled);
        if (OnClickAdditional) OnClickAdditional(isEnabled);
    });
    OnClickAdditional = std::move(onClickAdditional);
}

void CustomSetting::SetInitial(bool isEnabled) {
    IsToggleEnabled = isEnabled;
    ShowPicture(isEnabled);
}

void CustomSetting::ShowPicture(bool isEnabled) {
    if (Images.size() < 2 || !Images[0] || !Images[1]) {
        engine::EngineLog::Error(DisplayName() + ": a settings row needs its off and on pictures");
        return;
    }
    Images.at(0)->SetActive(false);
    Images.at(1)->SetActive(false);
    Images.at(isEnabled ? 1 : 0)->SetActive(true);
}

} // namespace game
