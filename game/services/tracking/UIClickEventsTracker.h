#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"

#include <string>

namespace game {

/// Sends each named UI click to Firebase analytics while the component is enabled.
class UIClickEventsTracker : public engine::Component {
public:
    /// False stops the sends while the component still listens.
    bool enable = true;
    /// Raised by the game's buttons with the click event name.
    engine::Event<const std::string&> onUIElementClicked;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("enable", &UIClickEventsTracker::enable);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnUIElementClicked(const std::string& name) const;

    engine::ScopedSubscription subscription_;
};

} // namespace game
