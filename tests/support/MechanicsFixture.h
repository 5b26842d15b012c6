#pragma once

#include "engine/extras/touch/TouchDrag.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/mechanics/MechanicTags.h"
#include "tests/support/DrawEraseTapFixture.h"

#include <string>

namespace testing_support {

/// The small level of `MechanicLevelTest` with its mechanics container made a canvas seen
/// through the main camera (drawn above the HUD), so draggable items are UI elements there as
/// a level asset lays them out: the item object with an image, the touch drag and the
/// mechanic; its child 0 "Item" with the extras, a sprite and a 40 x 40 trigger collider tagged
/// as an item.
///
/// World and screen differ by the screen centre only (one unit per reference pixel), so a
/// pressed item lifts to the finger + (0, 50) and its child shows 180 higher again.
class DragLevelTest : public MechanicLevelTest {
protected:
    /// World height of a held item's child above the finger.
    static constexpr float kChildAboveFinger = 230.f;

    void SetUp() override {
        MechanicLevelTest::SetUp();
        auto canvas = mechanics->AddComponent<engine::Canvas>();
        canvas->SetWorldCamera(engine::Camera::Main());
        canvas->SetSortingOrder(50);
        engine::TouchDrag::SetCanDrag(true);
    }

    /// An item of type `T` at world `at`, not yet initialised.
    template <class T> engine::Ref<T> AddItem(const std::string& name, engine::Vector2 at) {
        auto object = MakeInactive(name, mechanics);
        object->GetTransform()->SetPosition(engine::Vector3(at));
        object->AddComponent<engine::RectTransform>()->SetSize({100, 100});
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::TouchDrag>();
        auto item = MakeInactive("Item", object);
        item->SetTag(std::string(game::kActiveMechanicTag));
        auto extras = item->AddComponent<game::MechanicExtras>();
        extras->itemSprite = item->AddComponent<engine::SpriteRenderer>();
        extras->itemSprite->SetEnabled(false);
        extras->itemCollider = item->AddComponent<engine::BoxCollider>(
            engine::BoxCollider::Definition{.size = {40, 40}, .isTrigger = true});
        auto mechanic = object->AddComponent<T>();
        item->SetActive(true);
        object->SetActive(true);
        return mechanic;
    }

    static engine::Ref<game::MechanicExtras> ExtrasOf(const engine::Ref<engine::Component>& item) {
        return item->GetTransform()
            ->GetChild(0)
            ->GetSceneObject()
            ->GetComponent<game::MechanicExtras>();
    }
    static engine::Vector3 PositionOf(const engine::Ref<engine::Component>& component) {
        return component->GetTransform()->Position();
    }
    /// The finger point that puts a held item's child on `world`.
    static engine::Vector2 FingerFor(engine::Vector2 world) {
        return {world.x, world.y - kChildAboveFinger};
    }
    /// Presses the item where it stands and moves it so that its child lands on `world`.
    void PickAndMove(const engine::Ref<engine::Component>& item, engine::Vector2 world) {
        Press(PositionOf(item).XY());
        MoveTo(FingerFor(world));
    }
};

} // namespace testing_support
