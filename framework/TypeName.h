#pragma once
// Short names of C++ types ("AudioManager" for ramparion::AudioManager), for messages and objects.
#include <string>
#include <typeinfo>

namespace ramparion {

class TypeName {
  public:
    template <class T>
    static std::string Short() {
        return Short(typeid(T));
    }
    // The demangled name without its namespaces (template arguments keep theirs).
    static std::string Short(const std::type_info& type);
    static std::string Full(const std::type_info& type);
};

}  // namespace ramparion
