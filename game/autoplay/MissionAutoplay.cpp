#include "game/autoplay/MissionAutoplay.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "game/core/ui/UIManager.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/mission/ChristmasProgressionMenuPanel.h"

namespace game {

namespace {

/// The menu's close button, which the scene binds to `CloseMenu`.
constexpr const char* kCloseButton = "UI/ChristmasProgressionMenuPanel/SubMain/CloseButton";

} // namespace

MissionAutoplay::MissionAutoplay(Sink narrate) : AutoplayNarrator(std::move(narrate)) {}

bool MissionAutoplay::Step() {
    const auto& root = GameManager::Instance;
    const auto menu = root && root->UiManager ? root->UiManager->ChristmasProgressionMenuPanel
                                              : engine::Ref<ChristmasProgressionMenuPanel>();
    if (!menu || !menu->_bgTransform || !menu->_bgTransform->ActiveSelf()) return false;
    // It pops open to full size and shrinks away once closed: pressed once, when fully open.
    if (menu->GetTransform()->LocalScale().x >= 0.99f) {
        const auto button = root->GetTransform()->Find(kCloseButton);
        Press(button ? button->GetComponent<engine::Selectable>()
                     : engine::Ref<engine::Selectable>(),
              kCloseButton, "mission menu: close");
    }
    return true;
}

bool MissionAutoplay::Running() {
    const auto& root = GameManager::Instance;
    return root && root->ChristmasEventManager && ChristmasEventManager::IsEventActive() == 1;
}

} // namespace game
