#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/ScrollView.h"

#include <cstdint>
#include <map>

namespace game {

/// A scroll view that follows several fingers at once on a handheld device: every finger's
/// movement moves one combined pointer, and the drag lasts until the last finger lifts. On a
/// desktop it is the plain scroll view; on any other device type drags do nothing.
class ImprovedScrollRect : public engine::ScrollView {
public:
    /// The touch count at which a lifting finger ends the drag.
    static constexpr int MultiTouchCountTrigger = 1;

    void EnableHorizontal(bool isEnabled) { SetHorizontal(isEnabled); }
    void EnableVertical(bool isEnabled) { SetVertical(isEnabled); }
    virtual bool IsHandheld() const;
    virtual bool IsDesktop() const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;

    bool IsScrolling() const { return _isScrolling; }
    engine::Vector2 ScrollingOffset() const { return _scrollingOffset; }
    std::size_t ActiveTouchCount() const { return _activeTouches.size(); }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        engine::ScrollView::DescribeFields(fields);
    }

protected:
    void OnDisable() override;

private:
    /// The last known position of each finger dragging this view.
    std::map<std::int32_t, engine::Vector2> _activeTouches;
    engine::Vector2 _scrollingOffset;
    bool _isScrolling = false;
};

} // namespace game
