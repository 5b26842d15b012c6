#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "game/services/subscription/ToggleEffect.h"

namespace game {
class TextHandler;
class TriviaQuizToggle;
} // namespace game

namespace game::trivia {

/// Colours a tapped trivia answer: the right-answer or the wrong-answer colour when on, the
/// plain colour when off, tweened in 0.15 s under this changer's id. It follows its toggle
/// through the same base as the paywall's changer.
class ToggleColorChanger : public game::ToggleEffect {
public:
    void OnValueChanged(bool isOn) override;
    /// The answer toggle on the same object.
    engine::Ref<TriviaQuizToggle> QuizToggle();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        game::ToggleEffect::DescribeFields(fields);
        fields.Add("background", &ToggleColorChanger::background)
            .Add("correctBgColor", &ToggleColorChanger::correctBgColor)
            .Add("wrongBgColor", &ToggleColorChanger::wrongBgColor)
            .Add("offBgColor", &ToggleColorChanger::offBgColor)
            .Add("textHandler", &ToggleColorChanger::textHandler)
            .Add("onTextColor", &ToggleColorChanger::onTextColor)
            .Add("offTextColor", &ToggleColorChanger::offTextColor);
    }

    engine::Ref<engine::Image> background;
    engine::Color correctBgColor;
    engine::Color wrongBgColor;
    engine::Color offBgColor;
    engine::Ref<game::TextHandler> textHandler;
    engine::Color onTextColor;
    engine::Color offTextColor;

private:
    engine::Color _onBgColor;
    engine::Ref<TriviaQuizToggle> quizToggle_;
};

} // namespace game::trivia
