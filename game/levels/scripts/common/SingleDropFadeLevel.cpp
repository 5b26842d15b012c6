/*
 * Wires one drag so that its drop hides the item, switches the animation, fades the sprites and
 * schedules completion.
 */
#include "game/levels/scripts/common/SingleDropFadeLevel.h"

#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/levels/LevelHint.h"

namespace game {

void SingleDropFadeFields::Wire(const engine::Ref<game::GameManager>& gameManager,
                                const SingleDropFadeRow& row) {
    // The callback keeps a reference to the row, so the row must outlive it; the template passes a
    // static kRow, which does.
    Drag_0->InitializeForCounter(
        gameManager,
        WeakAction(*this,
                   [&row](SingleDropFadeFields& level) { level.DoOnCompleteForDrag_0(row); }),
        -1);
    Mechanics.push_back(Drag_0);
}

void SingleDropFadeFields::DoOnCompleteForDrag_0(const SingleDropFadeRow& row) {
    if (!Guard(*Drag_0)) return;
    Hide(Drag_0);
    Sw(kSuccessAnimation);
    LevelHint->KillAll();
    for (const auto& sprite : SpriteRenderers) {
        // Each fade lasts 0.25 s, so it ends well before completion at 1 s.
        engine::Tween::Fade(sprite, &engine::SpriteRenderer::GetColor,
                            &engine::SpriteRenderer::SetColor, 0.f, kSpriteFadeSeconds);
    }
    if (row.playsAllCues) PlayAllLevelAudios();
    CompleteByTime(kCompleteAfterSeconds);
}

} // namespace game
