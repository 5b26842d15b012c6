#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

namespace game {

/// Names the store in the text on its object ("{0}"), when enabled.
class StoreTextReplacer : public engine::Component {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

protected:
    void OnEnable() override;
};

} // namespace game
