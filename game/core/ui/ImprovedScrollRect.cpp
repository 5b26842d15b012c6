#include "game/core/ui/ImprovedScrollRect.h"

#include "engine/application/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ImprovedScrollRect);

bool ImprovedScrollRect::IsHandheld() const {
    return engine::Application::Device() == engine::DeviceType::Handheld;
}

bool ImprovedScrollRect::IsDesktop() const {
    return engine::Application::Device() == engine::DeviceType::Desktop;
}

void ImprovedScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    if (IsDesktop()) return engine::ScrollView::OnBeginDrag(eventData);
    if (!IsHandheld()) return;
    _activeTouches[eventData.fingerId] = eventData.position;
    // A second finger joins the running drag.
    if (engine::Input::TouchCount() == 0 || _isScrolling) return;
    engine::ScrollView::OnBeginDrag(eventData);
    _isScrolling = true;
    _scrollingOffset = eventData.position;
}

void ImprovedScrollRect::OnDrag(engine::PointerEventData& eventData) {
    if (IsDesktop()) return engine::ScrollView::OnDrag(eventData);
    if (!IsHandheld()) return;
    if (engine::Input::TouchCount() == 0) return;
    auto touch = _activeTouches.find(eventData.fingerId);
    if (touch == _activeTouches.end()) return;
    _scrollingOffset += eventData.position - touch->second;
    touch->second = eventData.position;
    eventData.position = _scrollingOffset;
    engine::ScrollView::OnDrag(eventData);
}

void ImprovedScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    if (IsDesktop()) return engine::ScrollView::OnEndDrag(eventData);
    if (!IsHandheld()) return;
    _activeTouches.erase(eventData.fingerId);
    if (engine::Input::TouchCount() != MultiTouchCountTrigger) return;
    engine::ScrollView::OnEndDrag(eventData);
    _isScrolling = false;
    _scrollingOffset = {};
}

void ImprovedScrollRect::OnScroll(engine::PointerEventData& eventData) {
    engine::ScrollView::OnScroll(eventData);
    _isScrolling = eventData.scrollDelta.x != 0.f || eventData.scrollDelta.y != 0.f;
}

void ImprovedScrollRect::OnDisable() {
    engine::ScrollView::OnDisable();
    _isScrolling = false;
    _scrollingOffset = {};
}

} // namespace game
