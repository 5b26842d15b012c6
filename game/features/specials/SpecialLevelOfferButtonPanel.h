#pragma once

#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"
#include "game/features/specials/SpecialLevelChapter.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class SceneObject;
} // namespace engine

namespace game {

class CustomButton;

/// The in-game chapter offer button with its notification dot and a tutorial hand shown once
/// per installation; shown only while a chapter is locked.
class SpecialLevelOfferButtonPanel : public UIPanel {
public:
    static constexpr const char* kTutorialShownKey = "IsNotificationTutorialShown";

    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Shown only while at least one chapter is locked.
    void ShowPanel() override;
    /// On entering the game: the hand hidden; in the offer modes with a button, hidden in
    /// special mode and shown in normal mode.
    void CheckAndShowPanel();
    /// The dot on unless its showing was consumed; turning a shown dot off consumes it. The
    /// hand shows with the first dot when the tutorial is switched on.
    void SetActiveNotification(bool isOn);
    /// Opens the offer popup on the first locked chapter in the popup mode; always reported.
    void OnClickOfferButton();

    /// The stored "IsNotificationTutorialShown", default 0.
    static int IsNotificationTutorialShown();
    static void SetIsNotificationTutorialShown(int value);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields
            .Add("specialChapterOfferButton",
                 &SpecialLevelOfferButtonPanel::specialChapterOfferButton)
            .Add("notificationImage", &SpecialLevelOfferButtonPanel::notificationImage)
            .Add("_tutorialObject", &SpecialLevelOfferButtonPanel::_tutorialObject);
    }

    engine::Ref<CustomButton> specialChapterOfferButton;
    /// The dot.
    engine::Ref<engine::Image> notificationImage;
    /// The tutorial hand.
    engine::Ref<engine::SceneObject> _tutorialObject;
    /// Kept in the scene; nothing reads it.
    std::shared_ptr<SpecialLevelChapter> currentSpecialLevelChapter;

protected:
    void OnDestroy() override;

private:
    void SetTutorialShown(bool isShown);
    bool IsDotShown() const;

    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
