#include "engine/ui/EventSystem.h"

#include "engine/Engine.h"
#include "engine/input/Camera.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/sprites/SortingLayers.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace engine {

namespace detail {

void EnsureEventSystem() {
    if (Engine::Exists()) Engine::Current().GetSystem<EventSystem>();
}

} // namespace detail

namespace {

// Handler lookup and delivery.

template <class Handler> bool IsLiveHandler(const Component* component) {
    return component->IsLive() && dynamic_cast<const Handler*>(component) != nullptr;
}

bool IsLiveDragHandler(const Component* component) {
    return IsLiveHandler<BeginDragHandler>(component) || IsLiveHandler<DragHandler>(component) ||
           IsLiveHandler<EndDragHandler>(component);
}

Ref<SceneObject> ParentOf(const SceneObject& object) {
    auto parent = object.GetTransform()->Parent();
    return parent ? parent->GetSceneObject() : Ref<SceneObject>();
}

/// The first object from `start` upwards with a component the filter accepts.
Ref<SceneObject> FindHandlerObject(Ref<SceneObject> start, SceneObject::ComponentFilter filter) {
    for (auto object = std::move(start); object; object = ParentOf(*object)) {
        if (object->FindComponent(filter)) return object;
    }
    return {};
}

/// Calls the method on every live handler of the object; false when it has none.
template <class Handler>
bool Execute(const Ref<SceneObject>& object, PointerEventData& data,
             void (Handler::*method)(PointerEventData&)) {
    if (!object || !object->ActiveInHierarchy()) return false;
    auto handlers = object->CollectComponents(&IsLiveHandler<Handler>);
    for (const auto& component : handlers) {
        // An earlier handler may have switched this one off.
        if (!component->IsLive()) continue;
        auto* handler = dynamic_cast<Handler*>(component.get());
        ObjectWorld::Invoke([&] { (handler->*method)(data); });
    }
    return !handlers.empty();
}

/// Delivers to the first object from `start` upwards that has a live handler of the kind, and
/// answers that object.
template <class Handler>
Ref<SceneObject> ExecuteHierarchy(Ref<SceneObject> start, PointerEventData& data,
                                  void (Handler::*method)(PointerEventData&)) {
    auto object = FindHandlerObject(std::move(start), &IsLiveHandler<Handler>);
    Execute(object, data, method);
    return object;
}

// Raycasts.

/// Orders canvases: greater draws above (sorting layer, sorting order, hierarchy place).
using CanvasKey = std::tuple<int, int, int>;

struct GraphicHit {
    Ref<Graphic> graphic;
    Vector3 worldPoint;
    Ref<Camera> camera;
};

/// The first rect transform on the object, which gives its graphics their area; null without.
const RectTransform* RectOf(const std::vector<std::shared_ptr<Component>>& components) {
    for (const auto& component : components) {
        if (!component->IsDestroyed() && SceneObject::IsA<RectTransform>(component.get()))
            return static_cast<const RectTransform*>(component.get());
    }
    return nullptr;
}

/// Walks a canvas's tree from the top of its drawing order down (later siblings and children
/// draw above), stopping at the first graphic that takes the ray: the topmost of the canvas.
class CanvasWalk {
public:
    CanvasWalk(const Canvas& canvas, Vector2 screenPosition)
        : canvas_(canvas), camera_(canvas.EventCamera()),
          worldPoint_(Camera::ScreenToWorld(camera_.Get(), Vector3(screenPosition))) {}

    /// The tree from the canvas's object down.
    std::optional<GraphicHit> Walk(const SceneObject& start) {
        const RectTransform* rect = RectOf(start.ComponentList());
        Visit(start, rect, rect ? rect->Size() : Vector2{}, RectTransform::OfferedSizeOf(start));
        return std::move(hit_);
    }

private:
    /// `size` is the resolved size of `rect`, and `offered` the rect the object offers its
    /// children: each level's sizes come from the one above, not from a walk up per graphic.
    /// True once a graphic took the ray.
    bool Visit(const SceneObject& object, const RectTransform* rect, Vector2 size,
               Vector2 offered) {
        // Read in place: the walk passes the objects of the tree on each pointer move.
        const auto& components = object.ComponentList();
        for (const auto& component : components) {
            if (component->IsDestroyed() || !SceneObject::IsA<Canvas>(component.get())) continue;
            const auto* nested = static_cast<const Canvas*>(component.get());
            // A disabled canvas hides its tree; one that sorts by itself is walked on its own.
            if (nested != &canvas_ && (!nested->IsLive() || nested->OverrideSorting()))
                return false;
            break;
        }
        const auto& children = object.TransformInPlace().Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (!(*child)->ActiveSelf()) continue;
            const RectTransform* childRect = RectOf((*child)->ComponentList());
            const Vector2 childSize = childRect ? childRect->SizeWithin(offered) : Vector2{};
            if (Visit(**child, childRect, childSize, childSize)) return true;
        }
        for (auto component = components.rbegin(); component != components.rend(); ++component) {
            if (!(*component)->IsDestroyed() && SceneObject::IsA<Graphic>(component->get()) &&
                Takes(object, *component, rect, size))
                return true;
        }
        return false;
    }

    bool Takes(const SceneObject& object, const std::shared_ptr<Component>& component,
               const RectTransform* rect, Vector2 size) {
        const auto* graphic = static_cast<const Graphic*>(component.get());
        if (!graphic->IsLive() || !graphic->RaycastTarget() || !rect ||
            !rect->ContainsWorldPoint(worldPoint_.XY(), size) ||
            !CanvasGroup::AllowsRaycasts(object))
            return false;
        Vector3 onPlane{worldPoint_.x, worldPoint_.y, object.TransformInPlace().Position().z};
        hit_ = GraphicHit{Ref<Graphic>(std::static_pointer_cast<Graphic>(component)), onPlane,
                          camera_};
        return true;
    }

    const Canvas& canvas_;
    Ref<Camera> camera_;
    Vector3 worldPoint_;
    std::optional<GraphicHit> hit_;
};

/// Casts into the canvases from the one drawn on top down; the first hit is the topmost.
std::optional<GraphicHit> RaycastGraphics(Vector2 screenPosition,
                                          const std::vector<std::weak_ptr<Canvas>>& canvases) {
    std::vector<std::pair<CanvasKey, std::shared_ptr<Canvas>>> roots;
    int index = 0;
    for (const auto& entry : canvases) {
        auto canvas = entry.lock();
        if (!canvas || canvas->IsDestroyed() || !canvas->GetSceneObject()) continue;
        const int place = index++;
        if (!canvas->IsSortingRoot() || !canvas->IsShown()) continue;
        const auto sorting = canvas->SortingKey();
        roots.emplace_back(CanvasKey{sorting.first, sorting.second, place}, std::move(canvas));
    }
    std::sort(roots.begin(), roots.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [key, canvas] : roots) {
        if (auto hit = CanvasWalk(*canvas, screenPosition).Walk(*canvas->GetSceneObject()))
            return hit;
    }
    return std::nullopt;
}

RaycastResult RaycastColliders(Vector2 screenPosition) {
    auto camera = Camera::Main();
    if (!camera) return {};
    Vector2 worldPoint = camera->ScreenToWorldPoint(Vector3(screenPosition)).XY();
    Ref<Collider> best;
    std::tuple<int, int, float> bestKey;
    for (const auto& collider : Physics2D::OverlapPointAll(worldPoint, camera->EventMask())) {
        if (!collider || !collider->IsLive()) continue;
        auto object = collider->GetSceneObject();
        auto renderer = object->GetComponent<SpriteRenderer>();
        auto sorting =
            renderer ? renderer->SortingKey() : SortingLayers::Key(SortingLayers::kDefault, 0);
        // Nearer the camera (smaller z) wins a tie of the sorting.
        std::tuple<int, int, float> key{sorting.first, sorting.second,
                                        -object->GetTransform()->Position().z};
        if (!best || key > bestKey) {
            best = collider;
            bestKey = key;
        }
    }
    if (!best) return {};
    auto object = best->GetSceneObject();
    Vector3 hit{worldPoint.x, worldPoint.y, object->GetTransform()->Position().z};
    return {object, best, hit, camera, false};
}

/// Where `object` stands in the hierarchy: its scene's place among the loaded scenes, then the
/// sibling index of each object from its root down to it. Ordered as vectors, depth first.
std::vector<int> HierarchyPlace(const SceneObject& object,
                                const std::vector<std::shared_ptr<Scene>>& scenes) {
    std::vector<int> place;
    for (auto transform = object.GetTransform(); transform; transform = transform->Parent()) {
        place.push_back(transform->SiblingIndex());
    }
    const auto scene = std::find(scenes.begin(), scenes.end(), object.GetScene());
    place.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

} // namespace

EventSystem::EventSystem()
    : subscription_(InputSystem::Current().Applied(),
                    [this](const PointerEvent& event) { Handle(event); }) {
    // Canvases that went live before the event system existed.
    for (const auto& canvas : SceneObject::FindObjectsOfType<Canvas>()) {
        if (canvas->IsLive()) canvases_.push_back(canvas.Shared());
    }
}

EventSystem& EventSystem::Current() {
    return Engine::Current().GetSystem<EventSystem>();
}

void EventSystem::AddCanvas(Canvas& canvas) {
    RemoveCanvas(canvas);
    canvases_.push_back(canvas.Self<Canvas>().Shared());
}

void EventSystem::RemoveCanvas(const Canvas& canvas) {
    std::erase_if(canvases_, [&canvas](const std::weak_ptr<Canvas>& entry) {
        const auto live = entry.lock();
        return !live || live.get() == &canvas;
    });
    orderedAt_ = 0;
}

const std::vector<std::weak_ptr<Canvas>>& EventSystem::Canvases() const {
    const auto version = SceneObject::HierarchyOrderVersion();
    if (orderedAt_ == version) return ordered_;
    const auto scenes = SceneManager::Current().LoadedScenesShared();
    std::vector<std::pair<std::vector<int>, std::weak_ptr<Canvas>>> placed;
    for (const auto& entry : canvases_) {
        auto canvas = entry.lock();
        if (!canvas || canvas->IsDestroyed()) continue;
        auto object = canvas->GetSceneObject();
        if (!object) continue;
        placed.emplace_back(HierarchyPlace(*object, scenes), entry);
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    ordered_.clear();
    for (auto& [place, canvas] : placed) ordered_.push_back(std::move(canvas));
    orderedAt_ = version;
    return ordered_;
}

RaycastResult EventSystem::Raycast(Vector2 screenPosition) const {
    if (auto hit = RaycastGraphics(screenPosition, Canvases())) {
        return {hit->graphic->GetSceneObject(), hit->graphic, hit->worldPoint, hit->camera, true};
    }
    return RaycastColliders(screenPosition);
}

const PointerEventData* EventSystem::FindPointer(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverUi(int fingerId) const {
    const PointerEventData* data = FindPointer(fingerId);
    return data && data->currentRaycast.isUi;
}

void EventSystem::Handle(const PointerEvent& event) {
    if (event.kind == PointerEventKind::Down) {
        Press(event);
        return;
    }
    if (event.kind == PointerEventKind::Scroll) {
        Scroll(event);
        return;
    }
    auto it = pointers_.find(event.fingerId);
    if (it == pointers_.end()) return;
    Track(it->second, event.position);
    if (event.kind == PointerEventKind::Move) {
        Move(it->second);
    } else {
        Release(it->second);
        pointers_.erase(event.fingerId);
    }
}

void EventSystem::Track(Pointer& pointer, Vector2 position) const {
    pointer.data.delta = position - pointer.position;
    pointer.data.position = position;
    pointer.position = position;
    pointer.data.currentRaycast = Raycast(position);
}

void EventSystem::Press(const PointerEvent& event) {
    Pointer& pointer = pointers_[event.fingerId] = Pointer{};
    PointerEventData& data = pointer.data;
    data.fingerId = event.fingerId;
    Track(pointer, event.position);
    data.delta = {};
    data.pressPosition = event.position;
    data.pressTime = Time::UnscaledElapsed();
    data.pressRaycast = data.currentRaycast;
    data.eligibleForClick = true;

    auto hit = data.currentRaycast.object;
    data.rawPointerPress = hit;
    data.pointerPress = ExecuteHierarchy(hit, data, &PointerDownHandler::OnPointerDown);
    if (!data.pointerPress)
        data.pointerPress = FindHandlerObject(hit, &IsLiveHandler<PointerClickHandler>);
    data.pointerDrag = FindHandlerObject(hit, &IsLiveDragHandler);
}

void EventSystem::Move(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    if (data.pointerDrag && !data.dragging &&
        (!data.useDragThreshold ||
         Vector2::Distance(data.position, data.pressPosition) >= dragThreshold_)) {
        Execute(data.pointerDrag, data, &BeginDragHandler::OnBeginDrag);
        data.dragging = true;
        data.eligibleForClick = false;
    }
    if (!data.dragging) return;
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        Execute(data.pointerPress, data, &PointerUpHandler::OnPointerUp);
        data.pointerPress = {};
        data.rawPointerPress = {};
    }
    Execute(data.pointerDrag, data, &DragHandler::OnDrag);
}

void EventSystem::Release(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    auto hit = data.currentRaycast.object;
    Execute(data.pointerPress, data, &PointerUpHandler::OnPointerUp);
    auto clickTarget = FindHandlerObject(hit, &IsLiveHandler<PointerClickHandler>);
    if (data.eligibleForClick && data.pointerPress && data.pointerPress == clickTarget)
        Execute(data.pointerPress, data, &PointerClickHandler::OnPointerClick);
    if (data.dragging) {
        ExecuteHierarchy(hit, data, &DropHandler::OnDrop);
        Execute(data.pointerDrag, data, &EndDragHandler::OnEndDrag);
    }
}

void EventSystem::Scroll(const PointerEvent& event) {
    PointerEventData data;
    data.fingerId = event.fingerId;
    data.position = event.position;
    data.pressPosition = event.position;
    data.scrollDelta = event.scrollDelta;
    data.currentRaycast = Raycast(event.position);
    ExecuteHierarchy(data.currentRaycast.object, data, &ScrollHandler::OnScroll);
}

} // namespace engine
