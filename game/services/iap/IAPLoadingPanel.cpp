#include "game/services/iap/IAPLoadingPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/iap/LoadingIconSpin.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(IAPLoadingPanel);

void IAPLoadingPanel::ShowPanel() {
    UIPanel::ShowPanel();
    LoadingIconSpin::Start(loadingIcon, engine::TweenId(this));
}

void IAPLoadingPanel::HidePanel() {
    LoadingIconSpin::Stop(loadingIcon, engine::TweenId(this));
    UIPanel::HidePanel();
}

} // namespace game
