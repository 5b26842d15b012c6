// Stands in for the creator of "LV" levels with the least its callers need for now.
#pragma once

#include "game/levels/creators/LevelCreatorBase.h"

namespace game {

/// The creator of "LV" levels.
class LevelCreatorLV : public LevelCreatorBase {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LevelCreatorBase::DescribeFields(fields);
    }
};

} // namespace game
