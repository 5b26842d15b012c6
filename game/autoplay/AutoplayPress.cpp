/*
 * Decides whether a control would answer a click and, if so, delivers that click straight to its
 * handler, with each refusal worded for the autoplayer's reports.
 */
#include "game/autoplay/AutoplayPress.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "game/core/ui/CustomButton.h"

namespace game {

std::optional<std::string> AutoplayPress::Refusal(const engine::Ref<engine::Selectable>& control,
                                                  const std::string& name) {
    if (!control) return "the control " + name + " is missing";
    if (!dynamic_cast<engine::PointerClickHandler*>(control.Get()))
        return "the control " + name + " takes no clicks";
    if (!control->GetSceneObject()->ActiveInHierarchy())
        return "the control " + name + " is hidden";
    // A custom button whose code never set it up answers only through its scene-bound calls.
    const auto custom = control.As<CustomButton>();
    // A plain control passes here; a custom one needs `isEnabled()` or at least one persistent
    // listener, so a disabled button with one scene-bound call still acts.
    const bool acts = !custom || custom->isEnabled() || !custom->PersistentClickListeners().empty();
    if (!control->IsInteractable() || !acts) return "the control " + name + " takes no presses";
    return std::nullopt;
}

std::optional<std::string> AutoplayPress::Press(const engine::Ref<engine::Selectable>& control,
                                                const std::string& name) {
    // Passing this test also guarantees that the handler cast below is not null.
    if (auto refusal = Refusal(control, name)) return refusal;
    engine::PointerEventData tap;
    tap.rawPointerPress = tap.pointerPress = control->GetSceneObject();
    tap.eligibleForClick = true;
    dynamic_cast<engine::PointerClickHandler*>(control.Get())->OnPointerClick(tap);
    return std::nullopt;
}

std::optional<std::string> AutoplayPress::PressAt(const engine::Transform& root,
                                                  const std::string& path) {
    const auto object = root.Find(path);
    // A path that finds nothing becomes an empty reference, which Refusal reports as missing under
    // the path's own text.
    return Press(object ? object->GetComponent<engine::Selectable>()
                        : engine::Ref<engine::Selectable>(),
                 path);
}

} // namespace game
