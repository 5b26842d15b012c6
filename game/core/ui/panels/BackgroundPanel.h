#pragma once

#include "engine/ui/Image.h"
#include "game/core/ui/UIPanel.h"

namespace game {

/// The game's background; its show and hide are the base ones.
class BackgroundPanel : public UIPanel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("BackgroundImg", &BackgroundPanel::BackgroundImg);
    }

    engine::Ref<engine::Image> BackgroundImg;
};

} // namespace game
