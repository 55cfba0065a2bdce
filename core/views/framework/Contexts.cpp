/*
 * Maps a type to one untyped pointer for the whole process and counts the calls that may alter the
 * map. The pointers are not owned here.
 */
#include "core/views/framework/Contexts.h"

#include <unordered_map>

namespace Varko::Framework {

namespace {
std::unordered_map<std::type_index, void*>& Registry() {
    // Built on first use, so it is ready even for calls made during static initialization.
    static std::unordered_map<std::type_index, void*> registry;
    return registry;
}
}  // namespace

std::uint64_t Contexts::s_changes = 1;

void Contexts::Put(std::type_index type, void* context) {
    // Counts even when the same pointer is put again.
    ++s_changes;
    if (context == nullptr) {
        Registry().erase(type);
        return;
    }
    Registry().insert_or_assign(type, context);
}

void* Contexts::Get(std::type_index type) {
    const auto& registry = Registry();
    const auto found = registry.find(type);
    return found != registry.end() ? found->second : nullptr;
}

void Contexts::Clear() {
    ++s_changes;
    Registry().clear();
}

}  // namespace Varko::Framework
