#pragma once

#include "engine/object/Ref.h"

namespace engine {

class RectTransform;

/// Layout requests. The engine computes no layout (sizes and positions come from assets and
/// code), so a rebuild has nothing to do: these return at once.
class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    static void MarkLayoutForRebuild(const Ref<RectTransform>& /*rect*/) {}
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& /*rect*/) {}
};

} // namespace engine
