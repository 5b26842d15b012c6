#include "game/core/popups/InternetConnectionPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/ui/CustomButton.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(InternetConnectionPopup);

void InternetConnectionPopup::Initialize() {
    if (okBtn) okBtn->Initialize(Root(), Bound(&InternetConnectionPopup::ClickExit), true);
    if (Desc) Desc->InitializeForLocalization(Root(), "NO_INTERNET");
    if (OK) OK->InitializeForLocalization(Root(), "OK");
}

void InternetConnectionPopup::ClickExit() {
    if (GenericTools::isThereInternet()) RaiseHidePopup(PopupType::InternetConnection);
}

} // namespace game
