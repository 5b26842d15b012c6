// Stands in for the mission progression menu with the least its callers need for now.
#pragma once

#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"

namespace game {

/// The mission progression menu.
class ChristmasProgressionMenuPanel : public UIPanel {
public:
    /// Raised when the menu closes.
    engine::Event<> OnEventPanelClosed;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
    }
};

} // namespace game
