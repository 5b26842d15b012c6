#pragma once

#include "engine/assets/FieldCodec.h"
#include "services/haptics/VibrationType.h"

namespace services {

/// One step of a pattern: a feedback of `VibrationType`, `Delay` seconds after the step before.
struct VibrationSequence {
    services::VibrationType VibrationType = services::VibrationType::Light;
    float Delay = 0.f;

    static void DescribeFields(engine::FieldList<VibrationSequence>& list) {
        list.Add("VibrationType", &VibrationSequence::VibrationType)
            .Add("Delay", &VibrationSequence::Delay);
    }
};

} // namespace services
