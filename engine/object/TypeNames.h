#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The unqualified, demangled name of a type ("Transform" for engine::Transform).
std::string ReadableTypeName(const std::type_info& type);

} // namespace engine
