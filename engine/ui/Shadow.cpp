#include "engine/ui/Shadow.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

QUIMBLY_REGISTER_COMPONENT(Shadow);

// Out of line, so that any use of the type links this file and its registration.
Shadow::~Shadow() = default;

} // namespace engine
