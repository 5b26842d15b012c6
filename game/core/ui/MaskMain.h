#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/sprites/SpriteRenderer.h"

namespace game {

/// Holds a sprite renderer used only while laying the scene out: it switches the renderer off
/// when it starts, so the sprite never shows while the game runs. Without a bound renderer it
/// takes the one on its own object.
class MaskMain : public engine::Component {
public:
    static void DescribeFields(engine::FieldList<MaskMain>& fields) {
        fields.Add("spriteRenderer", &MaskMain::spriteRenderer);
    }

    engine::Ref<engine::SpriteRenderer> spriteRenderer;

protected:
    void OnStart() override;
};

} // namespace game
