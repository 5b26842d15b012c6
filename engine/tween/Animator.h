#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"

#include <string>
#include <vector>

namespace engine {

/// One clip of an animator: what a trigger plays.
struct AnimatorClip {
    std::string trigger{};
    /// Seconds of unscaled time.
    float seconds = 0.25f;
    /// The local scale the object's transform reaches at the end.
    Vector3 scale{1.f, 1.f, 1.f};
    /// Raised through `AnimationEvent` when the clip ends; none when empty.
    std::string endEvent{};

    static void DescribeFields(FieldList<AnimatorClip>& list) {
        list.Add("trigger", &AnimatorClip::trigger)
            .Add("seconds", &AnimatorClip::seconds)
            .Add("scale", &AnimatorClip::scale)
            .Add("endEvent", &AnimatorClip::endEvent);
    }
};

/// A small animation state machine for authored templates: a trigger plays its clip (a scale of
/// the object's transform), and the clip's end raises its event by name, as templates use to
/// tell their scripts that an animation finished. A trigger without a clip warns and plays
/// nothing; a newer trigger replaces the playing clip.
class Animator : public Component {
public:
    void SetTrigger(const std::string& name);
    /// Raised with a clip's `endEvent` when it ends.
    Event<const std::string&>& AnimationEvent() { return animationEvent_; }

    std::vector<AnimatorClip> clips;

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        fields.Add("clips", &Animator::clips);
    }

private:
    Event<const std::string&> animationEvent_;
};

} // namespace engine
