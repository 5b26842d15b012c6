#pragma once

#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIPanel.h"

#include <functional>
#include <string>

namespace game {

class CustomButton;

/// The game's message box: a translated message and an OK button that runs the caller's
/// action, then closes the box. Every component caches it at initialisation.
///
/// Its own show and hide (`ShowMessagePanel`, `HideMessagePanel`) stand beside the base ones;
/// they do the same here.
class MessagePanel : public UIPanel {
public:
    /// The panel's initialisation; the OK button is wired to `OnClick` and its text pinned to
    /// "OK".
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;

    /// Shows the box with the translation of `key`; `onOk` runs on OK and stays until the next
    /// message replaces it.
    void ShowMessage(const std::string& key, std::function<void()> onOk);
    /// Hides the box.
    void HideMessage();
    /// Runs the pending OK action when there is one, then hides the box.
    void OnClick();

    void ShowMessagePanel() { UIPanel::ShowPanel(); }
    void HideMessagePanel() { UIPanel::HidePanel(); }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("VisualParent", &MessagePanel::VisualParent)
            .Add("MessageText", &MessagePanel::MessageText)
            .Add("OkBtn", &MessagePanel::OkBtn);
    }

    engine::Ref<engine::SceneObject> VisualParent;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<CustomButton> OkBtn;
    std::function<void()> OnClickOkBtn;

protected:
    void OnDestroy() override;
};

} // namespace game
