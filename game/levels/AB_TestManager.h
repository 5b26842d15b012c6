#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// An empty holder kept in the scene; its initialisation is the base caching only.
class AB_TestManager : public CustomBehaviour {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
