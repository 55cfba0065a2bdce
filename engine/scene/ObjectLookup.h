#pragma once
// Finding scene objects by name.

#include <string_view>

namespace Engine {

class GameObject;

/// Name lookups over the loaded scene (templates excluded).
class ObjectLookup final {
public:
    ObjectLookup() = delete;
    /// The first active scene object with the name, depth first through the root objects in
    /// their order, or null.
    [[nodiscard]] static GameObject* FindByName(std::string_view name);
};

}  // namespace Engine
