/*
 * Gives the hub's card groups their shared start: translated texts and card objects made from a
 * template. Derived groups call this Initialize first, then make their own cards through MakeCard.
 */
#include "game/features/hub/BaseSpecialLevelsCardHandler.h"

#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "game/core/localization/LocalizationManagerFV.h"

namespace game {

void BaseSpecialLevelsCardHandler::Initialize() {
    IsInitialized = true;
    Translate();
}

void BaseSpecialLevelsCardHandler::Translate() {
    LocalizationManagerFV::TranslateInto(descriptionText, descriptionKey);
    LocalizationManagerFV::TranslateInto(headerText, headerKey);
}

// On failure the returned reference is empty; MakeCard passes that on and the groups skip the
// card.
engine::Ref<engine::SceneObject> BaseSpecialLevelsCardHandler::MakeCardObject() {
    auto made = engine::Resources::Instantiate(baseLevelCardPrefab, content);
    if (!made.root) engine::EngineLog::Error("Hub: the card template " + baseLevelCardPrefab + " did not instantiate");
    return made.root;
}

} // namespace game
