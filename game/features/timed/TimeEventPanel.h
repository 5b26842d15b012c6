#pragma once

#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"
#include "game/features/timed/TimeEventPageType.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class TimeEventPage;
class TimeLevelEventController;

/// The timed challenge's HUD: the countdown and level counter, an icon shown from a level's
/// completion until the next level is created, and the challenge's pages, created on demand
/// from their templates under `_popupParent`.
class TimeEventPanel : public UIPanel {
public:
    /// The panel initialisation, then the icon follows level completion and creation.
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;

    /// Opens the page of that type.
    engine::Ref<TimeEventPage> RequestPage(TimeEventPageType type);
    engine::Ref<TimeEventPage> RequestInfoPage();
    /// Creates the page template (a resource path) under `_popupParent` and initialises it with
    /// the root's challenge controller; none (with an error line) when it does not create.
    engine::Ref<TimeEventPage> InitPage(const std::string& pageTemplate);
    void SetEventIcon(bool isActive);
    /// Shows the icon while a challenge runs.
    void ActivateEventIcon();
    void DeactivateEventIcon();
    /// "hh:mm:ss" of the remaining time, hours counted in full (may pass 23); unchanged while
    /// the reward is ready.
    void PopulateIconTime();
    /// "completed/requested".
    void PopulateIconLevelCounter();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("_popupParent", &TimeEventPanel::_popupParent)
            .Add("_offerPage", &TimeEventPanel::_offerPage)
            .Add("_completePage", &TimeEventPanel::_completePage)
            .Add("_failPage", &TimeEventPanel::_failPage)
            .Add("_infoPage", &TimeEventPanel::_infoPage)
            .Add("_eventIcon", &TimeEventPanel::_eventIcon)
            .Add("_timeText", &TimeEventPanel::_timeText)
            .Add("_completedLevelCounterText", &TimeEventPanel::_completedLevelCounterText);
    }
    template <class Owner> static void DescribeOperations(engine::OperationList<Owner>& list) {
        UIPanel::DescribeOperations(list);
        list.Add("RequestInfoPage", &TimeEventPanel::RequestInfoPage);
    }

    engine::Ref<engine::Transform> _popupParent;
    std::string _offerPage;
    std::string _completePage;
    std::string _failPage;
    std::string _infoPage;
    engine::Ref<engine::SceneObject> _eventIcon;
    engine::Ref<engine::Text> _timeText;
    engine::Ref<engine::Text> _completedLevelCounterText;
    bool _isInitialized = false;

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    engine::Ref<game::TimeLevelEventController> Controller() const;

    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
