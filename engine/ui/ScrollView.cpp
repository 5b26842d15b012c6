#include "engine/ui/ScrollView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(ScrollView);

namespace {

/// How far the content may move along one axis: `shift` limited so that the content still
/// covers the view; nothing when the content fits.
float LimitShift(float shift, float viewMin, float viewSize, float contentMin, float contentSize) {
    float range = contentSize - viewSize;
    if (range <= 0.f) return 0.f;
    return std::clamp(contentMin + shift, viewMin - range, viewMin) - contentMin;
}

float NormalizedAlong(float viewMin, float viewSize, float contentMin, float contentSize) {
    float range = contentSize - viewSize;
    return range > 0.f ? (viewMin - contentMin) / range : 0.f;
}

} // namespace

Ref<RectTransform> ScrollView::Viewport() const {
    return viewport_ ? viewport_ : GetComponent<RectTransform>();
}

std::optional<ScrollView::Layout> ScrollView::Measure() const {
    auto viewport = Viewport();
    if (!content_ || !viewport) return std::nullopt;
    auto viewTransform = viewport->GetTransform();
    auto contentTransform = content_->GetTransform();
    Vector3 viewScale = viewTransform->LossyScale();
    Vector3 contentScale = contentTransform->LossyScale();
    if (viewScale.x == 0.f || viewScale.y == 0.f) return std::nullopt;
    Vector2 pivot = viewTransform->InverseTransformPoint(contentTransform->Position()).XY();
    Vector2 ratio{contentScale.x / viewScale.x, contentScale.y / viewScale.y};
    Rect local = content_->LocalRect();
    Rect content{pivot + Vector2{local.min.x * ratio.x, local.min.y * ratio.y},
                 pivot + Vector2{local.max.x * ratio.x, local.max.y * ratio.y}};
    return Layout{viewport->LocalRect(), content, pivot};
}

Vector2 ScrollView::NormalizedPosition() const {
    auto layout = Measure();
    if (!layout) return {};
    Vector2 view = layout->view.Size();
    Vector2 content = layout->content.Size();
    return {NormalizedAlong(layout->view.min.x, view.x, layout->content.min.x, content.x),
            NormalizedAlong(layout->view.min.y, view.y, layout->content.min.y, content.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    auto layout = Measure();
    if (!layout) return;
    Vector2 range = layout->content.Size() - layout->view.Size();
    Vector2 desiredMin{layout->view.min.x - std::clamp(position.x, 0.f, 1.f) * range.x,
                       layout->view.min.y - std::clamp(position.y, 0.f, 1.f) * range.y};
    MoveContentTo(layout->pivot + (desiredMin - layout->content.min), false);
}

void ScrollView::MoveContentTo(Vector2 pivot, bool honourAxes) {
    auto layout = Measure();
    if (!layout) return;
    Vector2 view = layout->view.Size();
    Vector2 content = layout->content.Size();
    Vector2 shift = pivot - layout->pivot;
    shift.x = honourAxes && !horizontal_ ? 0.f
                                         : LimitShift(shift.x, layout->view.min.x, view.x,
                                                      layout->content.min.x, content.x);
    shift.y = honourAxes && !vertical_ ? 0.f
                                       : LimitShift(shift.y, layout->view.min.y, view.y,
                                                    layout->content.min.y, content.y);
    if (shift == Vector2{}) return;
    auto viewTransform = Viewport()->GetTransform();
    auto contentTransform = content_->GetTransform();
    Vector3 inView = viewTransform->InverseTransformPoint(contentTransform->Position());
    contentTransform->SetPosition(
        viewTransform->TransformPoint({inView.x + shift.x, inView.y + shift.y, inView.z}));
    valueChanged_.Raise(NormalizedPosition());
}

std::optional<Vector2> ScrollView::PointerInViewport(const PointerEventData& eventData) const {
    auto viewport = Viewport();
    if (!viewport) return std::nullopt;
    return viewport->ScreenPointToLocalPoint(eventData.position,
                                             Canvas::EventCameraOf(*this).Get());
}

void ScrollView::OnBeginDrag(PointerEventData& eventData) {
    auto layout = Measure();
    auto pointer = PointerInViewport(eventData);
    if (!layout || !pointer) return;
    dragStartPointer_ = *pointer;
    dragStartPivot_ = layout->pivot;
    dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& eventData) {
    if (!dragging_) return;
    if (auto pointer = PointerInViewport(eventData))
        MoveContentTo(dragStartPivot_ + (*pointer - dragStartPointer_), true);
}

void ScrollView::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

void ScrollView::OnScroll(PointerEventData& eventData) {
    if (auto layout = Measure())
        MoveContentTo(layout->pivot - eventData.scrollDelta * scrollSensitivity_, true);
}

} // namespace engine
