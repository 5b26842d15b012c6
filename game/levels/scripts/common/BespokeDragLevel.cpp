/*
 * Gives drag levels with their own drop rules the shared steps for asking what an item touches and
 * for moving, scaling and animating it. The touch queries start from the passive trigger in the
 * item's extras, so an item without extras counts as touching nothing.
 */
#include "game/levels/scripts/common/BespokeDragLevel.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/mechanics/MechanicExtras.h"

namespace game {

engine::Ref<engine::Collider> BespokeDragLevel::Touched(const MechanicBase& item) {
    return item.MechanicExtras ? item.MechanicExtras->PassiveTrigger
                               : engine::Ref<engine::Collider>();
}

std::string_view BespokeDragLevel::TouchedName(const MechanicBase& item) {
    const auto touched = Touched(item);
    // The view owns no characters, so use it while the touched object and its name last.
    return touched ? std::string_view(touched->GetSceneObject()->Name()) : std::string_view();
}

bool BespokeDragLevel::Touches(const MechanicBase& item, std::string_view name) {
    // The first check matters for an empty name, which would otherwise match an item that touches
    // nothing.
    return Touched(item) && TouchedName(item) == name;
}

void BespokeDragLevel::ScaleWhileHeld(const engine::Ref<game::Drag>& item, float scale) {
    // Holds the item and looks its extras up at each press or release, so they must exist by then.
    const auto visual = [item] { return item->MechanicExtras->GetTransform(); };
    item->OnPointerDown(WeakAction(*this, [visual, scale](BespokeDragLevel&) {
        visual()->SetLocalScale({scale, scale, scale});
    }));
    item->OnPointerUp(WeakAction(*this, [visual](BespokeDragLevel&) {
        visual()->SetLocalScale({1, 1, 1});
    }));
}

void BespokeDragLevel::ResetVisual(const game::Drag& item) {
    if (item.MechanicExtras) item.MechanicExtras->GetTransform()->SetLocalPosition({});
}

void BespokeDragLevel::ToStart(const game::Drag& item) {
    item.GetTransform()->SetPosition(item.InitialPos);
    ResetVisual(item);
}

void BespokeDragLevel::PlaceOn(const game::Drag& item, const engine::Component& target) {
    // Without the reset, a visual still lifted by 30 units would stand 30 units off the target.
    ResetVisual(item);
    item.GetTransform()->SetPosition(target.GetTransform()->Position());
}

void BespokeDragLevel::SwitchTo(const engine::Ref<engine::Skeleton>& skeleton, int index,
                                kit::Loop loop) {
    SkeletonTools::Switch(skeleton, index, loop == kit::Loop::Yes, true);
}

} // namespace game
