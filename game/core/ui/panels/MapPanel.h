#pragma once

#include "game/core/ui/UIPanel.h"

namespace game {

/// A layout panel the UI root does not hold: the base initialisation, show and hide only.
class MapPanel : public UIPanel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
    }
};

} // namespace game
