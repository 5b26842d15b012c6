#pragma once

#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/popups/PopupBase.h"

#include <string>

namespace game {

class IAPItemController;

/// The shop card: the product list in a scroll view that is enabled once its layout has been
/// rebuilt, the subscription's button (shown only while the subscription is on offer and not
/// owned) and the restore button.
class ShopPopup : public PopupBase {
public:
    ShopPopup() { appearDuration = 0.15f; }

    /// Starts the layout routine (kept in `_layoutRoutine`), then `UpdateLanguage`.
    void Initialize() override;
    /// After the base: the restore button to `Tradwin::TryRestore`, and `UpdateLanguage` on the
    /// root's language change.
    void ToggleEvents(bool isToggled) override;
    /// Each of the three texts from its key; an empty key leaves its text as it is.
    void UpdateLanguage() override;
    /// Hides `Shop`.
    void ClickExit() override;

    /// Hides `subsItem`; with the subscription enabled, shows it exactly when its product is
    /// not owned.
    void CheckSubscriptionActivation();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        PopupBase::DescribeFields(fields);
        fields.Add("areaTransform", &ShopPopup::areaTransform)
            .Add("scrollRect", &ShopPopup::scrollRect)
            .Add("subsItem", &ShopPopup::subsItem)
            .Add("restoreButton", &ShopPopup::restoreButton)
            .Add("restoreText", &ShopPopup::restoreText)
            .Add("shopText", &ShopPopup::shopText)
            .Add("specialLevelText", &ShopPopup::specialLevelText)
            .Add("restoreKey", &ShopPopup::restoreKey)
            .Add("shopKey", &ShopPopup::shopKey)
            .Add("specialLevelKey", &ShopPopup::specialLevelKey);
    }

    engine::Ref<engine::RectTransform> areaTransform;
    /// Disabled in the template until the layout routine enables it.
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<IAPItemController> subsItem;
    engine::Ref<engine::Button> restoreButton;
    engine::Ref<engine::Text> restoreText;
    engine::Ref<engine::Text> shopText;
    engine::Ref<engine::Text> specialLevelText;
    std::string restoreKey;
    std::string shopKey;
    std::string specialLevelKey;
    engine::RoutineHandle _layoutRoutine;

protected:
    /// Before the enable-time start-up: `CheckSubscriptionActivation`.
    void OnCreate() override;

private:
    /// End of frame: the layout rebuilt and the canvases updated; one frame later the scroll
    /// view enabled.
    engine::Routine LayoutRoutine();
    void Restore();

    ClickSubscription restoreClick_;
    LanguageSubscription ownLanguageChange_;
};

} // namespace game
