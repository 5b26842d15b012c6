/*
 * Creates the challenge's pages on request and keeps its icon up to date. Level events show or
 * hide the icon, while `OnFrame` refreshes the countdown as long as the challenge runs. The
 * controller is looked up through the game manager at each use, so a missing one simply skips the
 * work.
 */
#include "game/features/timed/TimeEventPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/features/timed/TimeEventPage.h"
#include "game/features/timed/TimeLevelEventController.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TimeEventPanel);

void TimeEventPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    _isInitialized = true;
    // Cleared before the early return, so initialising again neither doubles the handlers nor
    // keeps old ones.
    subscriptions_.clear();
    if (!EventManager) return;
    subscriptions_.emplace_back(EventManager->OnCompleteLevel,
                                WeakAction(*this, &TimeEventPanel::ActivateEventIcon));
    subscriptions_.emplace_back(EventManager->OnCreateLevel,
                                WeakAction(*this, &TimeEventPanel::DeactivateEventIcon));
}

engine::Ref<TimeEventPage> TimeEventPanel::RequestPage(TimeEventPageType type) {
    switch (type) {
    case TimeEventPageType::Offer:
        return InitPage(_offerPage);
    case TimeEventPageType::Complete:
        return InitPage(_completePage);
    case TimeEventPageType::Fail:
        return InitPage(_failPage);
    case TimeEventPageType::Info:
        return InitPage(_infoPage);
    }
    // Reached only by a value outside the enumerators; the caller gets an empty reference.
    return {};
}

engine::Ref<TimeEventPage> TimeEventPanel::RequestInfoPage() {
    return RequestPage(TimeEventPageType::Info);
}

engine::Ref<TimeEventPage> TimeEventPanel::InitPage(const std::string& pageTemplate) {
    const auto made = engine::Resources::Instantiate(pageTemplate, _popupParent);
    // A template that produced no object and one without a page component both end in the error
    // branch below.
    const auto page =
        made.root ? made.root->GetComponent<TimeEventPage>() : engine::Ref<TimeEventPage>();
    if (!page) {
        engine::EngineLog::Error("TimeEventPanel: the page template '" + pageTemplate +
                                 "' does not create a page");
        // Removes the object already made, so it does not stay behind under `_popupParent`.
        if (made.root) engine::Destroy(made.root);
        return {};
    }
    // A virtual call: the concrete page's own set-up runs although it is held as the base type.
    page->Initialize(Controller());
    return page;
}

void TimeEventPanel::SetEventIcon(bool isActive) {
    if (_eventIcon) _eventIcon->SetActive(isActive);
}

void TimeEventPanel::ActivateEventIcon() {
    const auto controller = Controller();
    // Only ever switches the icon on; when the challenge is not running its state is left alone.
    if (controller && controller->IsRunning()) SetEventIcon(true);
}

void TimeEventPanel::DeactivateEventIcon() {
    SetEventIcon(false);
}

void TimeEventPanel::PopulateIconTime() {
    const auto controller = Controller();
    // Once the reward is ready the last written time stays in place.
    if (!controller || controller->IsRewardReady || !_timeText) return;
    const auto left = controller->GetRemainingTime();
    // Taken from the total ticks so that whole days count as hours: 1 day, 2 hours, 3 minutes and
    // 7 seconds reads "26:03:07".
    const auto hours = static_cast<long long>(left.Ticks() / engine::TimeSpan::kTicksPerHour);
    _timeText->SetText(engine::TextFormat::FormatInvariant("{0:D2}:{1:D2}:{2:D2}", hours,
                                                           left.Minutes(), left.Seconds()));
}

void TimeEventPanel::PopulateIconLevelCounter() {
    const auto controller = Controller();
    if (!controller || !_completedLevelCounterText) return;
    _completedLevelCounterText->SetText(controller->Data().ProgressText());
}

void TimeEventPanel::OnFrame() {
    // Frames that arrive before `InitializePanel` has run are ignored.
    if (!_isInitialized) return;
    const auto controller = Controller();
    if (controller && controller->IsRunning()) PopulateIconTime();
}

void TimeEventPanel::OnDestroy() {
    // The level event handlers go before the base tears down.
    subscriptions_.clear();
    UIPanel::OnDestroy();
}

engine::Ref<game::TimeLevelEventController> TimeEventPanel::Controller() const {
    return GameManager ? GameManager->TimeLevelEventController
                       : engine::Ref<game::TimeLevelEventController>();
}

} // namespace game
