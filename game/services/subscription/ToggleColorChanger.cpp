/*
 * Picks the on or off colour for whichever of the background and the two labels are assigned; the
 * base class calls it on each toggle change.
 */
#include "game/services/subscription/ToggleColorChanger.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ToggleColorChanger);

void ToggleColorChanger::OnValueChanged(bool isOn) {
    if (background) background->SetColor(isOn ? onBgColor : offBgColor);
    for (const auto* label : {&richText, &legacyText}) {
        if (*label) (*label)->SetColor(isOn ? onTextColor : offTextColor);
    }
}

} // namespace game
