#include "game/services/shop/BaseButton.h"

#include "engine/ui/ButtonClickBinding.h"

namespace game {

void BaseButton::ToggleEvents(bool isToggled) {
    engine::BindButtonClick(Button(), clickToken_, *this, &BaseButton::Click, isToggled);
}

engine::Ref<engine::Button> BaseButton::Button() {
    if (!button_) button_ = GetComponent<engine::Button>();
    return button_;
}

} // namespace game
