/*
 * Demangles a type's runtime name through the C++ ABI and cuts off the namespaces in front.
 */
#include "framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ramparion {

std::string TypeName::Full(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the result must go back through free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeName::Short(const std::type_info& type) {
    const std::string full = Full(type);
    // Only "::" outside template arguments separates namespaces from the name.
    size_t start = 0;
    int depth = 0;
    // In "a::B<c::D>" only the first "::" is at depth 0, so start becomes 3.
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace ramparion
