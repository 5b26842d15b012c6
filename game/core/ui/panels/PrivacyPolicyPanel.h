// Stands in for the in-game privacy panel with the least its callers need for now.
#pragma once

#include "game/core/ui/UIPanel.h"

namespace game {

/// The in-game privacy panel.
class PrivacyPolicyPanel : public UIPanel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
    }
};

} // namespace game
