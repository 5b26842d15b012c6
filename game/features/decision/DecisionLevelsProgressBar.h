#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"

#include <vector>

namespace game {

class DecisionsLevelBase;

/// One bar layout: its object and one image per step.
struct BarData {
    engine::Ref<engine::SceneObject> barObject;
    std::vector<engine::Ref<engine::Image>> progressImages;

    /// Images 0 to `stepIndex` - 1 shown.
    void ActiveStepImage(int stepIndex) const;

    static void DescribeFields(engine::FieldList<BarData>& fields) {
        fields.Add("barObject", &BarData::barObject).Add("progressImages", &BarData::progressImages);
    }
};

/// The step marks of a decision level; one layout per step count.
class DecisionLevelsProgressBar : public engine::Component {
public:
    /// Every layout hidden, layout `stepIndex` shown.
    void Init(const engine::Ref<DecisionsLevelBase>& levelBase, int stepIndex);
    /// The current step's mark, right or wrong, after the marks of the steps before it.
    void SetMarkSprite(bool isCorrect);
    /// The current step's mark hidden again.
    void ResetMarkSprite();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("barData", &DecisionLevelsProgressBar::barData);
    }

    std::vector<BarData> barData;

private:
    /// The layout of the level's step count; null when the bar has none.
    const BarData* CurrentLayout() const;

    engine::Ref<DecisionsLevelBase> _levelBase;
};

} // namespace game
