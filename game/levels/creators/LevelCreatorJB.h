// Stands in for the creator of "JB" levels with the least its callers need for now.
#pragma once

#include "game/levels/creators/LevelCreatorBase.h"

namespace game {

/// The creator of "JB" levels.
class LevelCreatorJB : public LevelCreatorBase {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LevelCreatorBase::DescribeFields(fields);
    }
};

} // namespace game
