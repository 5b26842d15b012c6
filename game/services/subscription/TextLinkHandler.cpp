/*
 * Replaces the English link names in the text on the same object with their translations on
 * enable, and turns a click into the id of the link under the pointer. Both paths fetch the text
 * through one lazily filled reference and do nothing when the object has no text.
 */
#include "game/services/subscription/TextLinkHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TextLinks.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/services/subscription/TextFormat.h"

#include <utility>

namespace game {

QUIMBLY_REGISTER_COMPONENT(TextLinkHandler);

void TextLinkHandler::OnEnable() {
    auto text = LinkText();
    if (!text) return;
    std::string value = text->GetText();
    const std::pair<const char*, const std::string*> names[] = {
        {"Terms of Conditions", &tcKey}, {"Privacy Policy", &ppKey}, {"Subscription Terms", &stKey}};
    for (const auto& [name, key] : names) {
        const std::string shown = LocalizationManagerFV::GetTranslationByKey(*key);
        // Each pass works on the previous pass's result, so a later name that appears inside an
        // inserted translation is replaced too.
        value = ReplaceAll(std::move(value), name, shown);
    }
    text->SetText(value);
}

void TextLinkHandler::OnPointerClick(engine::PointerEventData& eventData) {
    auto text = LinkText();
    if (!text) return;
    const auto camera = engine::Camera::Main();
    const int index = engine::TextLinks::FindIntersectingLink(*text, eventData.position, camera.Get());
    // A negative index means that no link was hit; it must be ruled out before the cast to an
    // unsigned index below.
    if (index < 0) return;
    const auto links = engine::TextLinks::Links(text->GetText());
    OnLinkClicked.Raise(links[static_cast<std::size_t>(index)].id);
}

engine::Ref<engine::Text> TextLinkHandler::LinkText() {
    if (!linkText_) linkText_ = GetComponent<engine::Text>();
    return linkText_;
}

} // namespace game
