// Stands in for the pre-event info panel with the least its callers need for now.
#pragma once

#include "game/core/ui/UIPanel.h"

namespace game {

/// The pre-event info panel.
class PreChristmasInfoPanel : public UIPanel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
    }
};

} // namespace game
