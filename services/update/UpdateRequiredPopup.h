#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/util/Event.h"

#include <optional>
#include <string>

namespace services {

/// The update popup. A forced update shows only `updateButton`; a soft one shows
/// `updateSoftButton` and `skipVersionButton` and owns the back key
/// (`GlobalEventsManager::ActiveUI` is "UpdateRequiredPopup"). Skipping raises `Closed` at once
/// and destroys the popup 0.15 s of game time later.
class UpdateRequiredPopup : public engine::Component {
public:
    static constexpr const char* kCloseTrigger = "close";
    static constexpr const char* kActiveUIName = "UpdateRequiredPopup";
    /// Game seconds between the skip and the popup's destruction.
    static constexpr double kCloseSeconds = 0.15;

    /// Raised when the player skips a soft update.
    static engine::Event<>& Closed();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> updateButton;
    engine::Ref<engine::Button> skipVersionButton;
    engine::Ref<engine::Button> updateSoftButton;

    /// Reports missing references of an edited template.
    virtual void OnValidate();
    /// Opens the store page; the popup stays.
    virtual void OnUpdateClick();
    virtual void OnSkipVersionButton();
    void OnSystemBackButtonClicked(const std::optional<std::string>& activeUi);

    bool ForceUpdate() const { return _forceUpdate; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("animator", &UpdateRequiredPopup::animator)
            .Add("updateButton", &UpdateRequiredPopup::updateButton)
            .Add("skipVersionButton", &UpdateRequiredPopup::skipVersionButton)
            .Add("updateSoftButton", &UpdateRequiredPopup::updateSoftButton);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual engine::Routine CloseRoutine();
    virtual void RaiseCloseEvent();

private:
    void Listen(bool listen);

    bool _forceUpdate = false;
    engine::SubscriptionToken updateClick_ = 0;
    engine::SubscriptionToken updateSoftClick_ = 0;
    engine::SubscriptionToken skipClick_ = 0;
    engine::SubscriptionToken backKey_ = 0;
};

} // namespace services
