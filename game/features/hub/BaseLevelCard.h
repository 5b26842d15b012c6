#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/util/Event.h"

#include <string>

namespace game {

/// A card of the special-levels hub: a board picture and a button whose press plays the card.
class BaseLevelCard : public engine::Component {
public:
    /// Adds or removes `Click` as the button's press listener.
    virtual void ToggleEvents(bool isToggled);
    virtual void Click() {}
    void SetImage(const engine::Sprite& sprite);
    /// Draws the board picture with the material of that name.
    void SetBoardMaterial(const std::string& material);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("Button", &BaseLevelCard::Button).Add("BoardImage", &BaseLevelCard::BoardImage);
    }

    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> BoardImage;

protected:
    void OnCreate() override { ToggleEvents(true); }
    void OnDisable() override { ToggleEvents(false); }

private:
    engine::ScopedSubscription click_;
};

} // namespace game
