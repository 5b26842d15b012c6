/*
 * Turns a value change of an answer toggle into the page's answer. OnEnable connects
 * OnValueChanged and makes the toggle usable; a change then locks this toggle, has the page lock
 * the rest and reports the result last.
 */
#include "game/features/trivia/TriviaQuizToggle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "game/core/WeakAction.h"
#include "game/features/trivia/TextHandler.h"
#include "game/features/trivia/TriviaQuizManager.h"
#include "game/features/trivia/TriviaQuizPage.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizToggle);

void TriviaQuizToggle::OnEnable() {
    engine::Toggle::OnEnable();
    valueChanged_ = engine::ScopedSubscription(
        ValueChanged(),
        WeakHandler(*this, [](TriviaQuizToggle& self, bool isOn) { self.OnValueChanged(isOn); }));
    SetInteractable(true);
}

void TriviaQuizToggle::OnDisable() {
    valueChanged_.Disconnect();
    engine::Toggle::OnDisable();
}

engine::Ref<TextHandler> TriviaQuizToggle::TextHandler() {
    // The text is looked up on first use and kept; a search that finds nothing is repeated on the
    // next call.
    if (!_textHandler) _textHandler = GetSceneObject()->GetComponentInChildren<game::TextHandler>();
    return _textHandler;
}

void TriviaQuizToggle::OnValueChanged(bool isOn) {
    SetInteractable(false);
    TriviaQuizManager::TryVibrate(services::VibrationType::Medium);
    const auto page = _triviaQuizPage;
    // The page is locked before OnAnswered is raised, so its handlers already find the toggles
    // disabled.
    if (page) page->OnDisableToggleInteraction.Raise();
    onValueChangedWithEventId.Raise(isOn, eventId);
    if (page) page->OnAnswered.Raise(correctToggle_);
}

} // namespace game
