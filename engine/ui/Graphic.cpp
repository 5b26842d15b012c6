#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ref<Canvas> Graphic::GetCanvas() const {
    return Canvas::Of(*this);
}

bool Graphic::Covers(Vector2 worldPoint) const {
    auto rect = GetComponent<RectTransform>();
    return rect && rect->ContainsWorldPoint(worldPoint);
}

} // namespace engine
