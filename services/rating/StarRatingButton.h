#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/util/Event.h"

namespace services {

class StarredRatingPrompt;

/// One star of the starred prompt: while enabled its button's click toggles the prompt to it.
class StarRatingButton : public engine::Component {
public:
    engine::Ref<StarredRatingPrompt> prompt;
    engine::Ref<engine::Button> button;
    /// The graphic whose object shows the filled star.
    engine::Ref<engine::Graphic> fill;

    /// Shows or hides the filled star.
    void Toggle(bool state);
    void OnClick();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("prompt", &StarRatingButton::prompt)
            .Add("button", &StarRatingButton::button)
            .Add("fill", &StarRatingButton::fill);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Lets go of the prompt, which holds this star in turn.
    void OnDestroy() override;

private:
    engine::SubscriptionToken click_ = 0;
};

} // namespace services
