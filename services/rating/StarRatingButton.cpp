/*
 * Passes a star's click to its prompt, which decides what is chosen and calls back Toggle on the
 * stars to redraw them. The click subscription lives from enable to disable.
 */
#include "services/rating/StarRatingButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "services/rating/StarredRatingPrompt.h"

namespace services {

QUIMBLY_REGISTER_COMPONENT(StarRatingButton);

void StarRatingButton::Toggle(bool state) {
    if (fill) fill->GetSceneObject()->SetActive(state);
}

void StarRatingButton::OnClick() {
    if (prompt) prompt->Toggle(Self<StarRatingButton>());
}

void StarRatingButton::OnEnable() {
    if (!button) return;
    // Held weakly so the button's subscription does not keep the star alive.
    const std::weak_ptr<StarRatingButton> weak = Self<StarRatingButton>().Shared();
    click_ = button->Clicked().Subscribe([weak] {
        if (auto star = weak.lock()) star->OnClick();
    });
}

void StarRatingButton::OnDisable() {
    if (button) button->Clicked().Unsubscribe(click_);
    click_ = 0;
}

void StarRatingButton::OnDestroy() {
    prompt = nullptr;
}

} // namespace services
