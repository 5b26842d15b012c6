#include "engine/object/Object.h"

#include "engine/log/EngineLog.h"
#include "engine/object/TypeNames.h"

namespace engine {

std::string Object::TypeName() const {
    return ReadableTypeName(typeid(*this));
}

bool Object::CheckAlive(std::string_view operation) const {
    if (!destroyed_) return true;
    std::string message = "Missing object: the ";
    message += TypeName();
    message += " '";
    message += DisplayName();
    message += "' has been destroyed but is still accessed (";
    message += operation;
    message += ").";
    EngineLog::Error(message);
    return false;
}

} // namespace engine
