#pragma once
// A pool of named template instances below one scene object.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace Varko::Framework::Bundles {
class TemplateContainer;
}

namespace Varko::Util {

/// Hands out instances of the templates of its table by text id, reusing freed ones.
///
/// Freed instances stay below the factory, inactive, on a stack per instance name; an instance
/// whose name changed after allocation goes back to the stack of its new name. A name without a
/// row, a row without a template and a missing table give none; nothing here throws for them.
/// A pooled instance that something else destroyed meanwhile is skipped. Main thread only.
class ObjectFactory final : public Engine::Component {
public:
    ObjectFactory() = default;
    /// A copy shares the template table and starts with an empty pool (the pooled instances
    /// belong to the original).
    ObjectFactory(const ObjectFactory& other) : Engine::Component(other), templates(other.templates) {}
    ENGINE_CLONEABLE(ObjectFactory)

    /// A pooled instance of the name (made active again), or a new one made as a child of the
    /// factory's scene object and named with the name; null when there is no template for it.
    Engine::GameObject* AllocateObject(const std::string& name);

    /// `AllocateObject`, answering the instance's component of type T; an instance without one goes
    /// back to the pool and null is answered.
    template <typename T>
    T* AllocateObject(const std::string& name) {
        Engine::GameObject* instance = AllocateObject(name);
        if (instance == nullptr) return nullptr;
        if (T* component = instance->GetComponent<T>()) return component;
        FreeObject(instance);
        return nullptr;
    }

    /// Deactivates the instance and keeps it on the stack of its current name; null is ignored.
    void FreeObject(Engine::GameObject* instance);

    /// Number of pooled (free) instances of the name.
    [[nodiscard]] std::size_t PooledCount(const std::string& name) const;

    /// Templates by text id; may be unset.
    std::shared_ptr<Framework::Bundles::TemplateContainer> templates;

private:
    std::unordered_map<std::string, std::vector<Engine::Ref<Engine::GameObject>>> pool;
};

}  // namespace Varko::Util
