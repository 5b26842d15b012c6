#include "engine/object/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces, but not those inside template arguments.
    auto angle = name.find('<');
    auto scope = name.rfind("::", angle);
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

} // namespace engine
