#pragma once

#include "engine/object/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/util/Event.h"

#include <string>

namespace game {

/// The legal links of a paywall text: their names translated when enabled, a tap on one raises
/// its link id.
class TextLinkHandler : public engine::Component, public engine::PointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;

    /// Raised with the id of the link tapped.
    engine::Event<const std::string&> OnLinkClicked;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("tcKey", &TextLinkHandler::tcKey)
            .Add("ppKey", &TextLinkHandler::ppKey)
            .Add("stKey", &TextLinkHandler::stKey);
    }

    std::string tcKey;
    std::string ppKey;
    std::string stKey;

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Text> LinkText();

    engine::Ref<engine::Text> linkText_;
};

} // namespace game
