#pragma once

#include "engine/object/Component.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Event.h"

namespace game {

/// A look that follows the toggle on its object while enabled.
class ToggleEffect : public engine::Component {
public:
    virtual void OnValueChanged(bool isOn) = 0;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Toggle> toggle_;
    engine::ScopedSubscription valueChanged_;
};

} // namespace game
