/*
 * Declares a toggle effect whose targets and colours are serialized fields: the base class
 * delivers each change, and the override applies the matching colours.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/subscription/ToggleEffect.h"

namespace game {

/// Colours a toggle's background and labels by its state.
class ToggleColorChanger : public ToggleEffect {
public:
    /// The on or off colours, at once.
    void OnValueChanged(bool isOn) override;

    // Skips the base class's DescribeFields, which adds no fields of its own.
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("background", &ToggleColorChanger::background)
            .Add("onBgColor", &ToggleColorChanger::onBgColor)
            .Add("offBgColor", &ToggleColorChanger::offBgColor)
            .Add("richText", &ToggleColorChanger::richText)
            .Add("legacyText", &ToggleColorChanger::legacyText)
            .Add("onTextColor", &ToggleColorChanger::onTextColor)
            .Add("offTextColor", &ToggleColorChanger::offTextColor);
    }

    // May be unset; the labels are then still coloured.
    engine::Ref<engine::Image> background;
    engine::Color onBgColor;
    engine::Color offBgColor;
    /// Optional labels.
    engine::Ref<engine::Text> richText;
    engine::Ref<engine::Text> legacyText;
    // The text colours are shared by both labels, so two assigned labels always change together.
    engine::Color onTextColor;
    engine::Color offTextColor;
};

} // namespace game
