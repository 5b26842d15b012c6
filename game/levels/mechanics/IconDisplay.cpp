/*
 * Maps a published mechanic type number to one lit highlight in a row of icons. `Initialize` hooks
 * `SetIconGreen` to the hub's event, each call clears the row before lighting one entry, and
 * `OnDestroy` undoes the hook through the stored token, where 0 means not subscribed.
 */
#include "game/levels/mechanics/IconDisplay.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "game/core/EventManager.h"
#include "game/core/WeakAction.h"
#include "game/levels/mechanics/MechanicIcon.h"

#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(IconDisplay);

void IconDisplay::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    // The token test keeps a repeated `Initialize` from adding a second handler.
    if (EventManager && publishToken_ == 0) {
        publishToken_ = EventManager->OnPublishMechanicType.Subscribe(
            WeakHandler(*this, [](IconDisplay& self, int index) { self.SetIconGreen(index); }));
    }
}

void IconDisplay::SetIconGreen(int index) {
    DeactivateAllIcons();
    // The sign is tested before the cast, because -1 as `size_t` would be a huge index. With three
    // icons, 0 to 2 pass.
    if (index < 0 || index >= static_cast<int>(MechanicIcons.size()) ||
        !MechanicIcons[static_cast<std::size_t>(index)]) {
        engine::EngineLog::Error("IconDisplay: no icon for mechanic type " + std::to_string(index));
        return;
    }
    const auto& green = MechanicIcons[static_cast<std::size_t>(index)]->Green;
    if (green) green->SetActive(true);
}

void IconDisplay::DeactivateAllIcons() {
    for (const auto& icon : MechanicIcons) {
        if (icon && icon->Green) icon->Green->SetActive(false);
    }
}

void IconDisplay::OnDestroy() {
    if (EventManager && publishToken_ != 0) {
        EventManager->OnPublishMechanicType.Unsubscribe(publishToken_);
    }
    publishToken_ = 0;
    CustomBehaviour::OnDestroy();
}

} // namespace game
