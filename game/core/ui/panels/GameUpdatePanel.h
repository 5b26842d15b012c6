// Stands in for the version-update panel with the least its callers need for now.
#pragma once

#include "game/core/ui/UIPanel.h"

namespace game {

/// The version-update panel.
class GameUpdatePanel : public UIPanel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
    }
};

} // namespace game
