#pragma once

#include "game/core/ui/UIPanel.h"

namespace game {

/// The home page's background: the base initialisation, show and hide only.
class HomePageBackgroundPanel : public UIPanel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
    }
};

} // namespace game
