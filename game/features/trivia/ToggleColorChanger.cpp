/*
 * Tweens an answer's background and text together when its toggle changes, both under one id made
 * from this object.
 */
#include "game/features/trivia/ToggleColorChanger.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/WidgetTweens.h"
#include "game/features/trivia/TextHandler.h"
#include "game/features/trivia/TriviaQuizToggle.h"

namespace game::trivia {

QUIMBLY_REGISTER_COMPONENT(trivia::ToggleColorChanger);

engine::Ref<TriviaQuizToggle> ToggleColorChanger::QuizToggle() {
    // The toggle is looked up on first use and kept; a failed lookup is tried again next time.
    if (!quizToggle_) quizToggle_ = GetComponent<TriviaQuizToggle>();
    return quizToggle_;
}

void ToggleColorChanger::OnValueChanged(bool isOn) {
    const engine::TweenId id(this);
    if (isOn) {
        const auto toggle = QuizToggle();
        // Without a toggle the wrong-answer colour is used.
        _onBgColor = toggle && toggle->CorrectToggle() ? correctBgColor : wrongBgColor;
    }
    if (background) engine::ColorTo(background, isOn ? _onBgColor : offBgColor, 0.15f).SetId(id);
    if (textHandler) textHandler->ToggleTextColorChanged(isOn ? onTextColor : offTextColor, id);
}

} // namespace game::trivia
