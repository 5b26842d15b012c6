#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/util/Event.h"

#include <optional>

namespace game {

/// The boot scene's loading bar: follows the start-up sequencer's progress with a short tween.
class LoadingScreenHandler : public engine::Component {
public:
    /// Seconds the bar takes to reach a new value.
    static constexpr float kTweenSeconds = 0.2f;

    engine::Ref<engine::Slider> loadingBar;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("loadingBar", &LoadingScreenHandler::loadingBar);
    }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnProgress(float value);

    std::optional<engine::Tween> _sliderTween;
    engine::ScopedSubscription subscription_;
};

} // namespace game
