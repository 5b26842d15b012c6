#pragma once

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace ui_testing {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

/// Journals every pointer callback it gets as "<label>.<callback>" (with "#<finger>" for
/// fingers other than the primary one), and keeps the last event data.
class Recorder : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler,
                 public engine::DropHandler,
                 public engine::ScrollHandler {
public:
    Recorder(std::string label, std::vector<std::string>* journal)
        : label_(std::move(label)), journal_(journal) {}

    engine::PointerEventData last;

    void OnPointerDown(engine::PointerEventData& data) override { Record("down", data); }
    void OnPointerUp(engine::PointerEventData& data) override { Record("up", data); }
    void OnPointerClick(engine::PointerEventData& data) override { Record("click", data); }
    void OnBeginDrag(engine::PointerEventData& data) override { Record("beginDrag", data); }
    void OnDrag(engine::PointerEventData& data) override { Record("drag", data); }
    void OnEndDrag(engine::PointerEventData& data) override { Record("endDrag", data); }
    void OnDrop(engine::PointerEventData& data) override { Record("drop", data); }
    void OnScroll(engine::PointerEventData& data) override { Record("scroll", data); }

private:
    void Record(const char* callback, const engine::PointerEventData& data) {
        last = data;
        std::string entry = label_ + "." + callback;
        if (data.fingerId != engine::kPrimaryFinger) entry += "#" + std::to_string(data.fingerId);
        journal_->push_back(entry);
    }

    std::string label_;
    std::vector<std::string>* journal_;
};

inline Ref<SceneObject> MakeCanvas(const std::string& name, int sortingOrder = 0,
                                   const Ref<SceneObject>& parent = {}) {
    auto object =
        SceneObject::Create(name, parent ? parent->GetTransform() : Ref<engine::Transform>());
    object->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return object;
}

/// An element with a rect transform of `size` centred on the world point, and an image.
inline Ref<SceneObject> MakeImage(const std::string& name, const Ref<SceneObject>& parent,
                                  Vector2 center = {}, Vector2 size = {100, 100}) {
    auto object = SceneObject::Create(name, parent->GetTransform());
    object->GetTransform()->SetPosition(engine::Vector3(center));
    object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    object->AddComponent<engine::Image>();
    return object;
}

/// The screen point over a world point of an overlay canvas.
inline Vector2 ScreenAt(Vector2 world) {
    return world + engine::Screen::Center();
}

/// Builds UI on screen-overlay canvases, where a world point is the screen point less the
/// screen centre, and drives it with injected pointer events.
class UiTest : public testing_support::EngineTest {
protected:
    std::vector<std::string> journal;

    Ref<Recorder> Record(const Ref<SceneObject>& object, const std::string& label) {
        return object->AddComponent<Recorder>(label, &journal);
    }

    void Press(Vector2 world, int finger = engine::kPrimaryFinger) {
        engine::Input::InjectPointerDown(finger, ScreenAt(world));
    }
    void MoveTo(Vector2 world, int finger = engine::kPrimaryFinger) {
        engine::Input::InjectPointerMove(finger, ScreenAt(world));
    }
    void Release(Vector2 world, int finger = engine::kPrimaryFinger) {
        engine::Input::InjectPointerUp(finger, ScreenAt(world));
    }
    /// A press and a release one frame apart.
    void Tap(Vector2 world, int finger = engine::kPrimaryFinger) {
        Press(world, finger);
        Frame();
        Release(world, finger);
        Frame();
    }
};

} // namespace ui_testing
