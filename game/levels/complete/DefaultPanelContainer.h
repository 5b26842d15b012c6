#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

namespace game {

/// The level-complete panel's plain content: the next and replay buttons only.
class DefaultPanelContainer : public engine::Component {
public:
    /// Nothing to prepare.
    void PrepareContainer() {}

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}
};

} // namespace game
