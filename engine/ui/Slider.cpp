#include "engine/ui/Slider.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(Slider);

float Slider::Constrain(float value) const {
    value = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(value) : value;
}

bool Slider::Store(float value) {
    value = Constrain(value);
    bool changed = value != value_;
    value_ = value;
    if (fillRect_) {
        fillRect_->SetAnchorMin({0.f, fillRect_->AnchorMin().y});
        fillRect_->SetAnchorMax({NormalizedValue(), fillRect_->AnchorMax().y});
    }
    return changed;
}

void Slider::SetValue(float value) {
    if (Store(value)) valueChanged_.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    Store(value);
}

float Slider::NormalizedValue() const {
    return minValue_ == maxValue_ ? 0.f : (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue_ + std::clamp(normalized, 0.f, 1.f) * (maxValue_ - minValue_));
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    SetValue(value_);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

void Slider::SetFillRect(Ref<RectTransform> fill) {
    fillRect_ = std::move(fill);
    Store(value_);
}

void Slider::OnCreate() {
    Store(value_);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    auto rect = GetComponent<RectTransform>();
    if (!IsInteractable() || !rect) return;
    auto local =
        rect->ScreenPointToLocalPoint(eventData.position, Canvas::EventCameraOf(*this).Get());
    Rect area = rect->LocalRect();
    if (local && area.Size().x > 0.f) SetNormalizedValue((local->x - area.min.x) / area.Size().x);
}

} // namespace engine
