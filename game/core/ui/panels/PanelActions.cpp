#include "game/core/ui/panels/PanelActions.h"

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/services/tracking/UIClickEventsTracker.h"

namespace game {

void ReportClick(const engine::Ref<game::GameManager>& gameManager, const std::string& eventName) {
    if (!gameManager) return;
    const auto& tracker = gameManager->uiClickEventsTracker;
    if (tracker && !tracker->onUIElementClicked.Empty()) {
        tracker->onUIElementClicked.Raise(eventName);
    }
}

void PinText(const engine::Ref<engine::Text>& text,
             const engine::Ref<game::GameManager>& gameManager, const std::string& key) {
    auto pinned =
        text ? text->GetComponent<LocalizationPinned>() : engine::Ref<LocalizationPinned>();
    if (pinned) pinned->InitializeForLocalization(gameManager, key);
}

} // namespace game
