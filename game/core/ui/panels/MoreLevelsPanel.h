// Stands in for the more-levels notice with the least its callers need for now.
#pragma once

#include "game/core/ui/UIPanel.h"

namespace game {

/// The more-levels notice; its own show and hide stand beside the base ones.
class MoreLevelsPanel : public UIPanel {
public:
    /// The notice's own show (the in-level group's switches call these).
    void ShowMoreLevelsPanel() { UIPanel::ShowPanel(); }
    void HideMoreLevelsPanel() { UIPanel::HidePanel(); }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
    }
};

} // namespace game
