#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/sprites/Rect.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Event.h"

#include <optional>
#include <utility>

namespace engine {

/// Moves its content inside its viewport as a finger drags it or the wheel turns over it. The
/// content is kept covering the viewport along each scrolling axis; an axis along which the
/// content fits does not scroll. The viewport is its own rect transform unless set.
class ScrollView : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Ref<RectTransform> Content() const { return content_; }
    void SetContent(Ref<RectTransform> content) { content_ = std::move(content); }
    Ref<RectTransform> Viewport() const;
    void SetViewport(Ref<RectTransform> viewport) { viewport_ = std::move(viewport); }
    /// Both axes scroll by default.
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool enabled) { horizontal_ = enabled; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool enabled) { vertical_ = enabled; }
    /// Viewport units moved per unit of wheel movement; 1 by default.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }

    /// 0..1 on each axis: (0, 0) shows the content's bottom-left corner, (1, 1) its top-right;
    /// 0 along an axis where the content fits.
    Vector2 NormalizedPosition() const;
    /// Values are clamped to 0..1; an axis where the content fits is left alone.
    void SetNormalizedPosition(Vector2 position);
    /// Between a begin drag and its end drag.
    bool IsDragging() const { return dragging_; }

    /// Raised with the normalized position when the content moved.
    Event<Vector2>& ValueChanged() { return valueChanged_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    /// Places the content where it was when the drag began plus the pointer's movement since
    /// then (from the begin-drag event's position), in the viewport's space: the event's
    /// position is what counts.
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    /// Positive wheel values scroll toward the content's top and right.
    void OnScroll(PointerEventData& eventData) override;

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        fields.Add("content", &ScrollView::content_)
            .Add("viewport", &ScrollView::viewport_)
            .Add("horizontal", &ScrollView::horizontal_)
            .Add("vertical", &ScrollView::vertical_)
            .Add("scrollSensitivity", &ScrollView::scrollSensitivity_);
    }

protected:
    /// Ends a drag in progress.
    void OnDisable() override { dragging_ = false; }

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    float scrollSensitivity_ = 1.f;

private:
    /// The viewport's rect, the content's rect and the content's pivot, in viewport space.
    struct Layout {
        Rect view;
        Rect content;
        Vector2 pivot;
    };
    std::optional<Layout> Measure() const;
    std::optional<Vector2> PointerInViewport(const PointerEventData& eventData) const;
    /// Moves the content's pivot to `pivot` (viewport space), keeping the content covering the
    /// viewport and leaving axes that do not scroll; raises the listeners when it moved.
    void MoveContentTo(Vector2 pivot, bool honourAxes);

    Event<Vector2> valueChanged_;
    bool dragging_ = false;
    Vector2 dragStartPointer_;
    Vector2 dragStartPivot_;
};

} // namespace engine
