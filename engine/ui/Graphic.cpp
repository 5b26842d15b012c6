#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"

namespace engine {

Ref<Canvas> Graphic::GetCanvas() const {
    return Canvas::Of(*this);
}

} // namespace engine
