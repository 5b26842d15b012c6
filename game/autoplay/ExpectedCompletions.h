#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

namespace game {

/// How many completion calls a level makes in its winning step, carried by its asset beside
/// the script for the autoplayer, for a level that completes more than once by design (the
/// later call's delay decides the next-level panel). Without it a level must complete once.
/// The game itself never reads it.
class ExpectedCompletions : public engine::Component {
public:
    static void DescribeFields(engine::FieldList<ExpectedCompletions>& fields) {
        fields.Add("Count", &ExpectedCompletions::Count);
    }

    int Count = 1;
};

} // namespace game
