#pragma once

#include "game/core/ui/UIPanel.h"

namespace game {

class LocalizationPinned;
class SpecialLevelChapterScrolviewController;

/// The home page's chapter list; a press picks the chapter.
class SpecialLevelsPanel : public UIPanel {
public:
    /// The panel initialisation, the list loaded, then shown (the UI root hides it again).
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// The list reloaded, then shown.
    void ShowPanel() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("scrolviewController", &SpecialLevelsPanel::scrolviewController)
            .Add("SpecialLevelLcl", &SpecialLevelsPanel::SpecialLevelLcl);
    }

    engine::Ref<SpecialLevelChapterScrolviewController> scrolviewController;
    engine::Ref<LocalizationPinned> SpecialLevelLcl;
};

} // namespace game
