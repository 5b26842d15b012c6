// Stands in for the popup manager with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

namespace game {

/// The popup manager.
class PopupManager : public engine::Component {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}
};

} // namespace game
