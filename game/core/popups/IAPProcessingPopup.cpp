#include "game/core/popups/IAPProcessingPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/iap/LoadingIconSpin.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(IAPProcessingPopup);

void IAPProcessingPopup::Initialize() {
    LoadingIconSpin::Start(loadingIcon, engine::TweenId(this));
}

void IAPProcessingPopup::ClickExit() {
    RaiseHidePopup(PopupType::IAPProcessing);
}

void IAPProcessingPopup::OnDestroy() {
    LoadingIconSpin::Stop(loadingIcon, engine::TweenId(this));
}

} // namespace game
