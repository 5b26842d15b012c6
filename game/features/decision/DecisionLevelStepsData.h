#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/sprites/Sprite.h"

#include <string>
#include <vector>

namespace game {

/// Whether a decision button is right, wrong, or right behind a rewarded video.
enum class DecisionResultType { True = 0, False = 1, Rewarded = 2 };
/// `Default` steps judge the pick; `Skin` steps dress the character and wait for a confirm.
enum class DecisionStepType { Default = 0, Skin = 1 };
/// What happens to the character's skin when a step starts.
enum class SkinManipulationType { None = 0, Current = 1, Customize = 2 };
/// Which caption the fail panel's continue button shows.
enum class FailPromptType { None = 0, SaveHim = 1, SaveHer = 2 };

/// "True", "False" or "Rewarded".
const char* DecisionResultTypeName(DecisionResultType type);

/// One button of a decision step.
struct DecisionData {
    DecisionResultType resultType = DecisionResultType::True;
    engine::Sprite buttonSprite;

    static void DescribeFields(engine::FieldList<DecisionData>& fields);
};

/// One step of a decision level.
struct DecisionLevelStepsData {
    /// Localization key of the continue button's caption, set by `SetFailConditionString`.
    std::string FailConditionString;
    DecisionStepType stepType = DecisionStepType::Default;
    SkinManipulationType skinManipulationType = SkinManipulationType::None;
    /// One entry per button, in button order.
    std::vector<DecisionData> decisionData;
    /// Skin name applied by `Customize`.
    std::string skinNameToUse;
    FailPromptType failPromptType = FailPromptType::None;
    /// Localization key of the step's prompt line.
    std::string promptString;

    bool IsCustomizeSelected() const {
        return skinManipulationType == SkinManipulationType::Customize;
    }
    /// `None` gives "", `SaveHim` "LV_550", `SaveHer` "LV_551"; other values leave it as it is.
    void SetFailConditionString();

    static void DescribeFields(engine::FieldList<DecisionLevelStepsData>& fields);
};

} // namespace game
