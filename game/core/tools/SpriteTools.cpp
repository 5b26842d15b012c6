#include "game/core/tools/SpriteTools.h"

#include "engine/sprites/SpriteRenderer.h"
#include "game/core/tools/GenericTools.h"

namespace game {

engine::Tween SpriteTools::DoFadeIn(const engine::Ref<engine::SpriteRenderer>& cover,
                                    float duration) {
    return Fade(cover, 0.f, 1.f, duration);
}

engine::Tween SpriteTools::DoFadeOut(const engine::Ref<engine::SpriteRenderer>& cover,
                                     float duration) {
    return Fade(cover, 1.f, 0.f, duration);
}

engine::Tween SpriteTools::Fade(const engine::Ref<engine::SpriteRenderer>& cover, float from,
                                float to, float duration) {
    if (!detail::Present(static_cast<bool>(cover), "SpriteTools.Fade")) return {};
    cover->SetColor({1.f, 1.f, 1.f, from});
    GenericTools::SetActive(cover, true);
    return engine::Tween::Fade(cover, &engine::SpriteRenderer::GetColor,
                               &engine::SpriteRenderer::SetColor, to, duration);
}

} // namespace game
