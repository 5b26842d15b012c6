#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class DecisionsLevelBase;

/// The confirm and return buttons of a skin step.
class SkinCompleteButtonHandler : public engine::Component {
public:
    /// Subscribes both buttons and grows them from 0 to 1 in 0.25 s.
    void ScaleUp();
    /// Unsubscribes them and shrinks both to 0 in 0.25 s.
    void ScaleDown();
    /// Confirm: the step counts as passed.
    void OnCompleteButtonClicked();
    /// Return: back to the step's buttons and the default skin.
    void OnReturnButtonClicked();
    /// Whether the two buttons are up and take a press.
    bool IsShown() const { return isShown_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("decisionsLevelBase", &SkinCompleteButtonHandler::decisionsLevelBase)
            .Add("returnButton", &SkinCompleteButtonHandler::returnButton)
            .Add("completeButton", &SkinCompleteButtonHandler::completeButton);
    }

    engine::Ref<DecisionsLevelBase> decisionsLevelBase;
    engine::Ref<engine::Button> returnButton;
    engine::Ref<engine::Button> completeButton;

private:
    engine::ScopedSubscription returnClick_;
    engine::ScopedSubscription completeClick_;
    bool isShown_ = false;
};

} // namespace game
