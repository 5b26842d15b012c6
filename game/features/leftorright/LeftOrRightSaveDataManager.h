// Stands in for the left-or-right save manager with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

namespace game {

/// The left-or-right save manager.
class LeftOrRightSaveDataManager : public engine::Component {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}
};

} // namespace game
