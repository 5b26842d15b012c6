// Stands in for the level analytics with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// The level analytics.
class RemoteEventsManager : public CustomBehaviour {
public:
    /// The level's hint event; not sent yet.
    void DoOnClickHintButton() {}

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
