#pragma once

#include "engine/assets/FieldCodec.h"

namespace game {

/// The animations of one decision step, as indexes into the skeleton data's list; -1 is none.
struct StepData {
    int startIndex = -1;
    int idleIndex = -1;
    int failIndex = -1;
    int successIndex = -1;
    int rewardIndex = -1;

    static void DescribeFields(engine::FieldList<StepData>& fields) {
        fields.Add("startIndex", &StepData::startIndex)
            .Add("idleIndex", &StepData::idleIndex)
            .Add("failIndex", &StepData::failIndex)
            .Add("successIndex", &StepData::successIndex)
            .Add("rewardIndex", &StepData::rewardIndex);
    }
};

} // namespace game
