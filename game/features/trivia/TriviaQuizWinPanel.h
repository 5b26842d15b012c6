/*
 * Declares the panel shown for a won chapter, which gets its buttons and label from the described
 * fields and reports through OnComplete that the player is done. The click subscriptions last from
 * OnCreate to OnDestroy.
 */
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/ui/Button.h"
#include "engine/util/Event.h"

#include <string>

namespace game {

class TextHandler;

/// After the last right answer: next closes the start popup; no-thanks only vibrates.
class TriviaQuizWinPanel : public engine::Component {
public:
    void Next();
    void NoThanks();
    void ToggleEvents(bool isToggled);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("nextButton", &TriviaQuizWinPanel::nextButton)
            .Add("noThanksButton", &TriviaQuizWinPanel::noThanksButton)
            .Add("noThanksTextHandler", &TriviaQuizWinPanel::noThanksTextHandler)
            .Add("noThanksText", &TriviaQuizWinPanel::noThanksText);
    }

    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> noThanksButton;
    engine::Ref<TextHandler> noThanksTextHandler;
    // Written to the label once, in OnCreate, exactly as stored; a later change does not reach the
    // label.
    std::string noThanksText;
    // Raised by Next alone; the start popup connects to it when it shows this panel.
    engine::Event<> OnComplete;

protected:
    void OnCreate() override;
    void OnDestroy() override { ToggleEvents(false); }

private:
    engine::ScopedSubscription nextClick_;
    engine::ScopedSubscription noThanksClick_;
};

} // namespace game
