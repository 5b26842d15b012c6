#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/util/Event.h"

namespace engine {

/// A value between a minimum and a maximum, set from left to right along its rect by pressing
/// or dragging while interactable. Its fill rect, when set, shows the value: its anchors span
/// the parent's width from the left edge to the normalized value.
class Slider : public Selectable, public DragHandler {
public:
    /// 0 by default, kept within the bounds (rounded when whole numbers are on).
    float Value() const { return value_; }
    /// Raises the listeners with the new value when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0..1 between the minimum and the maximum; 0 when they are equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    /// 0 and 1 by default; changing a bound keeps the value within the new bounds.
    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Ref<RectTransform> FillRect() const { return fillRect_; }
    void SetFillRect(Ref<RectTransform> fill);

    /// Raised with the new value; subscribing returns the token that removes the listener.
    Event<float>& ValueChanged() { return valueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        Selectable::DescribeFields(fields);
        fields.Add("value", &Slider::value_)
            .Add("minValue", &Slider::minValue_)
            .Add("maxValue", &Slider::maxValue_)
            .Add("wholeNumbers", &Slider::wholeNumbers_)
            .Add("fillRect", &Slider::fillRect_);
    }

protected:
    /// Brings a value from an asset within the bounds, and shows it.
    void OnCreate() override;

    float value_ = 0.f;
    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    bool wholeNumbers_ = false;
    Ref<RectTransform> fillRect_;

private:
    float Constrain(float value) const;
    /// Stores the value and shows it on the fill rect; true when it changed.
    bool Store(float value);
    void SetFromPointer(const PointerEventData& eventData);

    Event<float> valueChanged_;
};

} // namespace engine
