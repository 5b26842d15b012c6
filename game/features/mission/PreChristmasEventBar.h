// Stands in for the pre-event bar with the least its callers need for now.
#pragma once

#include "game/core/ui/UIPanel.h"

namespace game {

/// The pre-event bar.
class PreChristmasEventBar : public UIPanel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
    }
};

} // namespace game
