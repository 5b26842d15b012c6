#pragma once

#include "engine/tween/Tween.h"
#include "engine/util/Event.h"
#include "game/features/decision/DecisionLevelsPanelBase.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace game {

/// After a wrong pick past the first step: a rewarded continue while the countdown runs, and a
/// restart that appears after 3 s.
class DecisionLevelsFailPanel : public DecisionLevelsPanelBase {
public:
    void Init() override;
    /// The fill image back to full; the running tweens stop.
    void Dispose() override;
    void ToggleEvents(bool isToggled) override;
    void Restart();
    /// Asks the ad module for its rewarded video; a watched one continues the level.
    void Continue();

    /// Whether the countdown still runs (the continue button is shown).
    bool IsContinueAvailable() const;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("headerText", &DecisionLevelsFailPanel::headerText)
            .Add("rewardedButtonText", &DecisionLevelsFailPanel::rewardedButtonText)
            .Add("restartText", &DecisionLevelsFailPanel::restartText)
            .Add("timerText", &DecisionLevelsFailPanel::timerText)
            .Add("rewardedButton", &DecisionLevelsFailPanel::rewardedButton)
            .Add("restartButton", &DecisionLevelsFailPanel::restartButton)
            .Add("timerFillImage", &DecisionLevelsFailPanel::timerFillImage)
            .Add("timerBackgroundImage", &DecisionLevelsFailPanel::timerBackgroundImage)
            .Add("timerStartValue", &DecisionLevelsFailPanel::timerStartValue);
    }

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> rewardedButtonText;
    engine::Ref<engine::Text> restartText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Button> rewardedButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Image> timerFillImage;
    engine::Ref<engine::Image> timerBackgroundImage;
    /// Seconds of the countdown.
    int timerStartValue = 5;

private:
    std::vector<engine::Tween> tweens_;
    engine::Sequence heartBeat_;
    engine::ScopedSubscription restartClick_;
    engine::ScopedSubscription rewardedClick_;
};

} // namespace game
