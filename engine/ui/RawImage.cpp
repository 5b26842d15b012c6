#include "engine/ui/RawImage.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

QUIMBLY_REGISTER_COMPONENT(RawImage);

// Out of line, so that any use of the type links this file and its registration.
RawImage::~RawImage() = default;

} // namespace engine
