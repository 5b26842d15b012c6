#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/popups/PopupBase.h"

#include <optional>

namespace game {

struct LevelData;
class TextHandler;

/// The one-time trivia offer at the start of a chapter's offer level: its button opens the
/// special-levels hub and plays the hub's playable trivia chapter at once.
class TriviaQuizPopup : public PopupBase {
public:
    void Initialize() override;
    void ToggleEvents(bool isToggled) override;
    /// Gives the level its mechanics back and closes.
    void ClickExit() override;
    /// The chapter offered at the current level number; none when no chapter is.
    std::optional<LevelData> GetCurrentLevelData();
    void OpenQuizPanel();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        PopupBase::DescribeFields(fields);
        fields.Add("continueButton", &TriviaQuizPopup::continueButton)
            .Add("frameImage", &TriviaQuizPopup::frameImage)
            .Add("headerTextHandler", &TriviaQuizPopup::headerTextHandler)
            .Add("descriptionTextHandler", &TriviaQuizPopup::descriptionTextHandler);
    }

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<TextHandler> headerTextHandler;
    engine::Ref<TextHandler> descriptionTextHandler;

private:
    ClickSubscription continueClick_;
};

} // namespace game
