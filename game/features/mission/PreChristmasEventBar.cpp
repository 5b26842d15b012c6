/*
 * Fills the mission progress bar: two numbers as text and their ratio as the fill amount.
 * References left unset are skipped one by one, so a bar with only some parts still shows those.
 */
#include "game/features/mission/PreChristmasEventBar.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(PreChristmasEventBar);

float PreChristmasEventBar::FillOf(int currentLevelIndex, int christmasEventStartLevel) {
    // 1 / (start / current): the ratio of the two, and 0 (not a division by zero) at index 0.
    const float levelsPerStep =
        static_cast<float>(christmasEventStartLevel) / static_cast<float>(currentLevelIndex);
    // Index 5 of 20 gives 20 / 5 = 4 and a fill of 0.25. With a positive start level, index 0
    // gives infinity, and 1 over that is 0.
    return 1.f / levelsPerStep;
}

void PreChristmasEventBar::PopulateView(int currentLevelIndex, int christmasEventStartLevel) {
    if (_currentLevelText) _currentLevelText->SetText(std::to_string(currentLevelIndex));
    if (_christmasEventStartLevel) {
        _christmasEventStartLevel->SetText(std::to_string(christmasEventStartLevel));
    }
    if (_fillImage) _fillImage->SetFillAmount(FillOf(currentLevelIndex, christmasEventStartLevel));
}

} // namespace game
