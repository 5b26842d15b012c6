#pragma once

#include "engine/math/Color.h"
#include "game/core/ui/UIPanel.h"

namespace game {

class LevelNoLocalization;
class LevelPromptLocalization;

/// The HUD's title: the running level's number and prompt, which follow the running level and
/// the language by themselves once the panel is initialised.
class TitlePanel : public UIPanel {
public:
    /// The panel initialisation, then the prompt's, then the number's.
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// The title's own show: the panel's show, then the prompt's object switched on (a level
    /// may have hidden it). A show through a `UIPanel` reference leaves the prompt as it is.
    void ShowTitlePanel();
    /// The title's own hide: the panel's hide.
    void HideTitlePanel();

    engine::Color DefaultPromptColor() const { return defaultPromptColor; }
    engine::Color LeftOrRightPromptColor() const { return leftOrRightPromptColor; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("defaultPromptColor", &TitlePanel::defaultPromptColor)
            .Add("leftOrRightPromptColor", &TitlePanel::leftOrRightPromptColor)
            .Add("LevelNoLocalization", &TitlePanel::LevelNoLocalization)
            .Add("LevelPromptLocalization", &TitlePanel::LevelPromptLocalization);
    }

    /// Scene values.
    engine::Color defaultPromptColor = engine::Color::White();
    engine::Color leftOrRightPromptColor = engine::Color::White();
    engine::Ref<game::LevelNoLocalization> LevelNoLocalization;
    engine::Ref<game::LevelPromptLocalization> LevelPromptLocalization;
};

} // namespace game
