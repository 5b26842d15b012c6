// Stands in for the level-complete panel with the least its callers need for now.
#pragma once

#include "game/core/ui/UIPanel.h"

namespace game {

/// The level-complete panel.
class NextLevelPanel : public UIPanel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
    }
};

} // namespace game
