#include "engine/ui/Text.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

QUIMBLY_REGISTER_COMPONENT(Text);

// Out of line, so that any use of the type links this file and its registration.
Text::~Text() = default;

} // namespace engine
