#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// A component level assets carry without behaviour of its own: its initialisation is the base
/// caching, and nothing reads it.
class ScratchCardWrapper : public CustomBehaviour {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
