#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/ui/Button.h"
#include "engine/util/Event.h"

#include <functional>
#include <string>

namespace game {

class TextHandler;

/// After a wrong answer: a rewarded video to go on at the failed question, or a restart.
class TriviaQuizFailPanel : public engine::Component {
public:
    /// A vibration, then `OnContinue(false)`.
    void Restart();
    /// Nothing unless the ad module is ready; else its rewarded video (loaded first when it is
    /// not): watched continues, failed or aborted restarts.
    void Continue();
    void ToggleEvents(bool isToggled);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("descriptionText", &TriviaQuizFailPanel::descriptionText)
            .Add("description", &TriviaQuizFailPanel::description)
            .Add("restartButton", &TriviaQuizFailPanel::restartButton)
            .Add("continueButton", &TriviaQuizFailPanel::continueButton);
    }

    std::string descriptionText;
    engine::Ref<TextHandler> description;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> continueButton;
    /// True: continue at the failed question; false: restart. Assigned anew on every show.
    std::function<void(bool)> OnContinue;

protected:
    void OnEnable() override;
    void OnDisable() override { ToggleEvents(false); }

private:
    void Raise(bool isContinued) const {
        if (OnContinue) OnContinue(isContinued);
    }

    engine::ScopedSubscription restartClick_;
    engine::ScopedSubscription continueClick_;
};

} // namespace game
