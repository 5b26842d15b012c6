#include "game/core/ui/CustomToggle.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(CustomToggle);

void CustomToggle::InitializeToggle(const engine::Ref<game::GameManager>& gameManager,
                                    StateAction onClickAdditional) {
    CustomBehaviour::Initialize(gameManager);
    OnClickAdditional = std::move(onClickAdditional);
    // The handler lives in this component's own field and runs only from its own events.
    SetOnPointerClick([this] { Click(); });
}

void CustomToggle::Click() {
    IsToggleEnabled = !IsToggleEnabled;
    if (OnClickAdditional) OnClickAdditional(IsToggleEnabled);
}

} // namespace game
