// Stands in for the creator of left-or-right levels with the least its callers need for now.
#pragma once

#include "game/levels/creators/LevelCreatorBase.h"

namespace game {

/// The creator of left-or-right levels.
class LevelCreatorLOR : public LevelCreatorBase {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LevelCreatorBase::DescribeFields(fields);
    }
};

} // namespace game
