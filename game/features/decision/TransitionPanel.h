#pragma once

#include "game/features/decision/DecisionLevelsPanelBase.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"

namespace game {

/// The wipe back to the normal level: the image slides to its target in 2 s and the panel ends
/// itself; 0.8 s of real time after the start the manager's transition completes.
class TransitionPanel : public DecisionLevelsPanelBase {
public:
    void Init() override;
    void Dispose() override { _transitionSequence.Kill(); }
    void ToggleEvents(bool) override {}

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("targetTransform", &TransitionPanel::targetTransform)
            .Add("transitionImage", &TransitionPanel::transitionImage);
    }

    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::Image> transitionImage;

private:
    engine::Sequence _transitionSequence;
};

} // namespace game
