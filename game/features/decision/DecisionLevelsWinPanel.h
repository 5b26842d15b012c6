/*
 * Declares the win panel, whose heartbeat and click handler last only while the panel is enabled.
 */
#pragma once

#include "game/features/decision/DecisionLevelsPanelBase.h"
#include "engine/util/Event.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// After the last step: next completes the level.
class DecisionLevelsWinPanel : public DecisionLevelsPanelBase {
public:
    void Init() override;
    // Releases the heartbeat only; the click handler goes in ToggleEvents(false), which the base
    // calls right after this.
    void Dispose() override { heartBeat_.Kill(); }
    void ToggleEvents(bool isToggled) override;
    /// The next button's handler.
    void Next();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("headerText", &DecisionLevelsWinPanel::headerText)
            .Add("nextButtonText", &DecisionLevelsWinPanel::nextButtonText)
            .Add("nextButton", &DecisionLevelsWinPanel::nextButton);
    }

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> nextButtonText;
    engine::Ref<engine::Button> nextButton;

private:
    // Set by Init on each enable when there is a next button.
    engine::Sequence heartBeat_;
    // Replaced on each ToggleEvents(true), so it holds at most one handler.
    engine::ScopedSubscription nextClick_;
};

} // namespace game
