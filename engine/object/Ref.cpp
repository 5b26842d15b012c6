#include "engine/object/Ref.h"

#include "engine/object/TypeNames.h"

namespace engine {

void ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError("Null reference: a reference to " + ReadableTypeName(type) +
                             " was never set.");
}

} // namespace engine
