#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/input/InputSystem.h"

#include <vector>

namespace engine {

/// Picks the fingers a gesture reads from the touches of the current frame. As a field of a
/// component its settings bind from assets (`{"ignoreStartedOverUi": true}`).
class FingerFilter {
public:
    struct Definition {
        /// Leave out fingers that went down over a UI graphic, as the event system saw their
        /// press. Default true.
        bool ignoreStartedOverUi = true;
        /// Leave out fingers lifted in this frame. Default false: a lifted finger's last
        /// movement still counts.
        bool ignoreReleased = false;
    };

    FingerFilter() : FingerFilter(Definition{}) {}
    explicit FingerFilter(Definition definition);

    /// Takes the touches of the current frame that pass the filter, in the order they went
    /// down, and answers them; the list is kept until the next update.
    const std::vector<Touch>& UpdateFingers();
    const std::vector<Touch>& Fingers() const { return fingers_; }

    /// Whether the finger's latest press was over a UI graphic. A press made before any filter
    /// existed in the engine is known only while the finger is still down.
    static bool StartedOverUi(int fingerId);

    static void DescribeFields(FieldList<FingerFilter>& fields) {
        fields.Add("ignoreStartedOverUi", &FingerFilter::ignoreStartedOverUi_)
            .Add("ignoreReleased", &FingerFilter::ignoreReleased_);
    }

private:
    bool ignoreStartedOverUi_ = true;
    bool ignoreReleased_ = false;
    std::vector<Touch> fingers_;
};

} // namespace engine
