#include "game/core/localization/LocalizationByLevelBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/EventManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LocalizationByLevelBase);

void LocalizationByLevelBase::Register() {
    LocalizationBase::Register();
    if (EventManager)
        createLevelSubscription_ =
            engine::ScopedSubscription(EventManager->OnCreateLevel, [this] { SetText(); });
}

void LocalizationByLevelBase::UnRegister() {
    LocalizationBase::UnRegister();
    createLevelSubscription_.Disconnect();
}

} // namespace game
