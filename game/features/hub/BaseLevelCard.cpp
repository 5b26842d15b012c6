/*
 * Connects a hub card's button to its virtual Click and sets the look of its board picture.
 */
#include "game/features/hub/BaseLevelCard.h"

#include "game/core/WeakAction.h"

namespace game {

void BaseLevelCard::ToggleEvents(bool isToggled) {
    // Disconnecting first keeps a repeated ToggleEvents(true) from leaving two listeners, which
    // would run Click twice per press.
    click_.Disconnect();
    if (isToggled && Button) {
        click_ = engine::ScopedSubscription(Button->Clicked(),
                                            WeakAction(*this, [](BaseLevelCard& self) { self.Click(); }));
    }
}

void BaseLevelCard::SetImage(const engine::Sprite& sprite) {
    if (BoardImage) BoardImage->SetSprite(sprite);
}

void BaseLevelCard::SetBoardMaterial(const std::string& material) {
    if (BoardImage) BoardImage->SetMaterial(material);
}

} // namespace game
