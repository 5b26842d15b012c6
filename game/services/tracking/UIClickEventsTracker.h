// Stands in for the UI click tracker with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"

#include <string>

namespace game {

/// The UI click tracker.
class UIClickEventsTracker : public engine::Component {
public:
    /// Raised with a click event name; nothing listens yet.
    engine::Event<const std::string&> onUIElementClicked;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}
};

} // namespace game
