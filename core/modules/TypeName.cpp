#include "core/modules/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Varko::Framework {

std::string TypeName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // Drop the namespaces of the outermost name: the part after the last "::" before any '<'.
    const std::size_t templateStart = full.find('<');
    const std::string head = full.substr(0, templateStart);
    const std::size_t lastScope = head.rfind("::");
    if (lastScope == std::string::npos) return full;
    return full.substr(lastScope + 2);
}

}  // namespace Varko::Framework
