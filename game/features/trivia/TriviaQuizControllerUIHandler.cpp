/*
 * Fills the texts of trivia cards and pages through a child text handler, which is looked up on
 * first use and then kept. The integer kinds go through `ShowPrefixed` and its translated prefix;
 * the string kinds write the text they are given, with or without the suffix. Where no text
 * handler is found, a call shows nothing.
 */
#include "game/features/trivia/TriviaQuizControllerUIHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/features/trivia/TextHandler.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizControllerInfoHandler);
QUIMBLY_REGISTER_COMPONENT(TriviaQuizControllerChapterHandler);
QUIMBLY_REGISTER_COMPONENT(TriviaQuizPageChapterHandler);
QUIMBLY_REGISTER_COMPONENT(TriviaQuizPageIndicatorHandler);

engine::Ref<TextHandler> TriviaQuizControllerUIHandler::TextHandler() {
    // A failed lookup is not remembered: the field stays empty and the next call searches the
    // children again.
    if (!_textHandler) _textHandler = GetSceneObject()->GetComponentInChildren<game::TextHandler>();
    return _textHandler;
}

engine::Ref<engine::Image> TriviaQuizControllerUIHandler::LogoImage() {
    if (!_logoImage) _logoImage = GetComponent<engine::Image>();
    return _logoImage;
}

void TriviaQuizControllerUIHandler::ShowPrefixed(int number) {
    if (const auto handler = TextHandler()) {
        // Only the prefix is translated; the number follows after one blank.
        handler->SetText(LocalizationManagerFV::GetTranslationByKey(prefix) + " " +
                         std::to_string(number));
    }
}

void TriviaQuizControllerInfoHandler::ControlCanvasGroup(float alpha) {
    // A fade of no length: the alpha is there at once.
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void TriviaQuizPageChapterHandler::SetText(const std::string& text) {
    if (const auto handler = TextHandler()) handler->SetText(text + " " + suffix);
}

void TriviaQuizPageIndicatorHandler::SetText(const std::string& text) {
    if (const auto handler = TextHandler()) handler->SetText(text);
}

} // namespace game
