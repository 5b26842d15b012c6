/*
 * Names the result types, derives a step's continue caption key from its prompt type, and lists
 * the fields under which decisions and steps are described to the field codec.
 */
#include "game/features/decision/DecisionLevelStepsData.h"

namespace game {

const char* DecisionResultTypeName(DecisionResultType type) {
    switch (type) {
    case DecisionResultType::True:
        return "True";
    case DecisionResultType::False:
        return "False";
    case DecisionResultType::Rewarded:
        return "Rewarded";
    }
    // Reached only by a value outside the three enumerators, such as 3 cast to the type.
    return "";
}

void DecisionData::DescribeFields(engine::FieldList<DecisionData>& fields) {
    fields.Add("resultType", &DecisionData::resultType)
        .Add("buttonSprite", &DecisionData::buttonSprite);
}

void DecisionLevelStepsData::SetFailConditionString() {
    switch (failPromptType) {
    case FailPromptType::None:
        FailConditionString.clear();
        break;
    case FailPromptType::SaveHim:
        FailConditionString = "LV_550";
        break;
    case FailPromptType::SaveHer:
        FailConditionString = "LV_551";
        break;
    }
}

// FailConditionString is absent here because it is derived: SetFailConditionString fills it from
// failPromptType, so it has to run again whenever that field changes.
void DecisionLevelStepsData::DescribeFields(engine::FieldList<DecisionLevelStepsData>& fields) {
    fields.Add("stepType", &DecisionLevelStepsData::stepType)
        .Add("skinManipulationType", &DecisionLevelStepsData::skinManipulationType)
        .Add("decisionData", &DecisionLevelStepsData::decisionData)
        .Add("skinNameToUse", &DecisionLevelStepsData::skinNameToUse)
        .Add("failPromptType", &DecisionLevelStepsData::failPromptType)
        .Add("promptString", &DecisionLevelStepsData::promptString);
}

} // namespace game
