/*
 * Turns a C++ type into a short readable name: ErrorTypeName takes the exception's dynamic type,
 * and DemangledName demangles and trims it.
 */
#include "engine/core/Errors.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

std::string ErrorTypeName(const std::exception& e) {
    return DemangledName(typeid(e).name());
}

std::string DemangledName(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop leading lower-case namespaces ("engine::", "game::"): class names are unique enough.
    for (;;) {
        std::size_t i = 0;
        while (i < name.size() && (std::islower(static_cast<unsigned char>(name[i])) || name[i] == '_'))
            ++i;
        // For "engine::DataError" i stops at 6 and 8 characters go; "DataError" then gives i = 0
        // and ends the loop.
        if (i == 0 || name.compare(i, 2, "::") != 0)
            break;
        name.erase(0, i + 2);
    }
    return name;
}

} // namespace engine
