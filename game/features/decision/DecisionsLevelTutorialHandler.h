#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/util/Event.h"

#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class DecisionsLevelBase;

/// The pointing hand of a decision step: it shows once the step's buttons have waited
/// `countDownDuration` seconds of real time for a pick (at once on the first level's tutorial)
/// and sweeps between the first anchor and the last button's anchor; a pick hides it.
class DecisionsLevelTutorialHandler : public engine::Component {
public:
    /// With `count` buttons shown.
    void Play(int count);
    void Move(int count);
    void Stop();
    /// Pulses the hand; nothing calls it.
    void ScaleUpDown();
    bool IsHandShown() const;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("countDownDuration", &DecisionsLevelTutorialHandler::countDownDuration)
            .Add("levelBase", &DecisionsLevelTutorialHandler::levelBase)
            .Add("tutorialHand", &DecisionsLevelTutorialHandler::tutorialHand)
            .Add("isFirstLevelTutorial", &DecisionsLevelTutorialHandler::isFirstLevelTutorial)
            .Add("positions", &DecisionsLevelTutorialHandler::positions)
            .Add("moveDuration", &DecisionsLevelTutorialHandler::moveDuration);
    }

    /// Seconds of real time before the hand shows; each hand takes `RemoteCountDownDuration`
    /// when it starts.
    float countDownDuration = 5.f;
    /// The countdown remote configuration binds to "animalLevelTutorialCountDownDuration" for
    /// every hand (listed with the decision data's bound fields: level templates are no settings
    /// asset); 5 s until a value arrives.
    static float RemoteCountDownDuration;
    engine::Ref<DecisionsLevelBase> levelBase;
    engine::Ref<engine::Image> tutorialHand;
    bool isFirstLevelTutorial = false;
    /// Anchors of the first, second and third button.
    std::vector<engine::Ref<engine::Transform>> positions;
    /// Seconds of one sweep between two buttons.
    float moveDuration = 1.f;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnFrame() override;
    void ShowHand(bool isShown);

    engine::Tween _moveSequence;
    engine::Tween _scaleSequence;
    /// Real-time stopwatch: when it started, while it runs.
    double stopwatchStartedAt_ = 0;
    bool isStopwatchRunning_ = false;
    bool _isReadyToPlay = false;
    int _currentVisitCount = 0;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
