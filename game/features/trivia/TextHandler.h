#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/tween/TweenId.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game {

/// Writes the trivia screens' texts into one of two text components (the rich one or the
/// plain one, by `useRichText`), translating localization terms.
class TextHandler : public engine::Component {
public:
    void SetText(const std::string& text);
    /// The translation of `localizedString`, when it is not empty.
    void LocalizeText();
    /// Tweens the chosen text's colour in 0.15 s under the tween id of the answer's colour
    /// changer.
    void ToggleTextColorChanged(engine::Color color, const engine::TweenId& changerId);
    /// Thai and Chinese: the plain text sizes itself between 70 and 125.
    void SetMinMaxForLegacy();
    /// The text component in use.
    engine::Ref<engine::Text> ChosenText() const { return useRichText ? richText : textLegacy; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("localizedString", &TextHandler::localizedString)
            .Add("richText", &TextHandler::richText)
            .Add("textLegacy", &TextHandler::textLegacy)
            .Add("useRichText", &TextHandler::useRichText);
    }

    std::string localizedString;
    engine::Ref<engine::Text> richText;
    engine::Ref<engine::Text> textLegacy;
    bool useRichText = false;

protected:
    void OnCreate() override;
    void OnEnable() override { LocalizeText(); }
};

} // namespace game
