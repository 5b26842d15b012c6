/*
 * Finds the consent view in the scene, taps its OK button and reads the stored consent to learn
 * whether the tap was taken. A view is tried a single time, whatever the outcome.
 */
#include "game/autoplay/ConsentPopupAutoplay.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoplayGestures.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/consent/DetailedConsentView.h"
#include "services/consent/UserResponse.h"

namespace game {

ConsentPopupAutoplay::ConsentPopupAutoplay(Sink narrate) : AutoplayNarrator(std::move(narrate)) {}

bool ConsentPopupAutoplay::Step() {
    const auto view = engine::SceneObject::FindObjectOfType<services::DetailedConsentView>();
    if (!view || view == answered_) return false;
    answered_ = view;
    const auto& ok = view->okButton;
    if (!ok || !ok->GetSceneObject()->ActiveInHierarchy()) {
        Narrate("consent popup: no OK button to press");
        return false;
    }
    Narrate("consent popup: OK");
    AutoplayGestures::Tap(*ok, ok->GetTransform()->Position());
    // Read straight after the tap, so the answer counts only if it is stored within the Tap call;
    // Unknown means that no answer was recorded.
    if (services::DataUsageConsentManager::UserConsent() == services::UserResponse::Unknown) {
        Narrate("consent popup: OK did not take the tap");
        return false;
    }
    return true;
}

} // namespace game
