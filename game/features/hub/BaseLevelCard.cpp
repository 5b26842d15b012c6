#include "game/features/hub/BaseLevelCard.h"

#include "game/core/WeakAction.h"

namespace game {

void BaseLevelCard::ToggleEvents(bool isToggled) {
    click_.Disconnect();
    if (isToggled && Button) {
        click_ = engine::ScopedSubscription(Button->Clicked(),
                                            WeakAction(*this, [](BaseLevelCard& self) { self.Click(); }));
    }
}

void BaseLevelCard::SetImage(const engine::Sprite& sprite) {
    if (BoardImage) BoardImage->SetSprite(sprite);
}

} // namespace game
