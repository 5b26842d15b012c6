/*
 * Plays one reaction as a chain of tweens: the end of the pop-in starts the fade and the rise
 * together, and the end of the rise calls the caller back, about 2.25 s after Init.
 */
#include "game/features/leftorright/SocialPageReaction.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/tools/TemplateUtilities.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SocialPageReaction);

void SocialPageReaction::Init(const engine::Sprite& sprite, std::function<void()> complete) {
    // A reused reaction comes back faded out, so its alpha is restored here, as its scale is reset
    // below.
    TemplateUtilities::SetTransparecy(icon, 1.f);
    if (icon) icon->SetSprite(sprite);
    const auto transform = GetTransform();
    transform->SetLocalScale({});
    const auto image = icon;
    engine::Tween::Scale(transform, 1.f, 0.25f)
        .SetEase(engine::EaseType::OutBack)
        .SetTarget(Self<SocialPageReaction>())
        .OnComplete([transform, image, done = std::move(complete)] {
            if (image) {
                engine::Tween::Fade(image, &engine::Graphic::GetColor, &engine::Graphic::SetColor, 0.f, 1.5f)
                    .SetEase(engine::EaseType::Linear);
            }
            // Relative, so the reaction rises from wherever it was placed.
            engine::Tween::MoveLocal(transform, engine::VectorAxis::Y, 100.f, 2.f)
                .SetRelative()
                .SetEase(engine::EaseType::Linear)
                .OnComplete(done);
        });
}

} // namespace game
