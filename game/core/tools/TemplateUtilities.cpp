#include "game/core/tools/TemplateUtilities.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

void Switch(const engine::Ref<engine::CanvasGroup>& canvasGroup, bool open) {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(open ? 1.f : 0.f);
    canvasGroup->SetBlocksRaycasts(open);
    canvasGroup->SetInteractable(open);
}

} // namespace

void TemplateUtilities::Open(const engine::Ref<engine::CanvasGroup>& canvasGroup) {
    Switch(canvasGroup, true);
}

void TemplateUtilities::Close(const engine::Ref<engine::CanvasGroup>& canvasGroup) {
    Switch(canvasGroup, false);
}

void TemplateUtilities::SetTransparecy(const engine::Ref<engine::Image>& image,
                                       float transparency) {
    if (!image) return;
    auto color = image->GetColor();
    color.a = transparency;
    image->SetColor(color);
}

} // namespace game
