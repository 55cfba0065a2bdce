#pragma once
// Copies of several templates under one parent, one template picked at random for every copy.

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/lists/ObjectPool.h"
#include "engine/Random.h"

namespace Varko::Framework {

/// One `ObjectPool` per added template, all under one parent.
///
/// `Create` draws the template uniformly from the engine's shared random generator. The pool of a
/// copy is remembered by the copy's identity number for as long as this object lives, so `Release`
/// hands the copy back to the pool it came from; an element from none of the pools is destroyed
/// (its whole scene object). Threads: main thread only.
template <typename T>
    requires std::derived_from<T, Engine::Component>
class ObjectsPool {
public:
    ObjectsPool(Engine::GameObject* parent, int poolInitialSize)
        : m_parent(parent), m_poolInitialSize(poolInitialSize) {}

    ObjectsPool(const ObjectsPool&) = delete;
    ObjectsPool& operator=(const ObjectsPool&) = delete;

    /// A new pool of `original` under the common parent, pre-filled; kept for the life of this
    /// object (until `Dispose`).
    ObjectPool<T>& AddTemplate(T& original) {
        m_pools.push_back(std::make_unique<ObjectPool<T>>(original, m_parent.Get(), m_poolInitialSize));
        return *m_pools.back();
    }

    /// A copy of a randomly chosen template; null when no template was added (nothing is logged)
    /// or the chosen pool cannot make a copy.
    T* Create() {
        if (m_pools.empty()) return nullptr;
        const int index = Engine::Random::Range(0, static_cast<int>(m_pools.size()));
        T* element = m_pools[static_cast<std::size_t>(index)]->Create();
        if (element) m_items[element->InstanceId()] = index;
        return element;
    }

    /// The pool `element` was handed out from, or null.
    [[nodiscard]] ObjectPool<T>* GetPool(const T& element) const {
        const auto it = m_items.find(element.InstanceId());
        if (it == m_items.end() || it->second < 0 || it->second >= static_cast<int>(m_pools.size())) return nullptr;
        return m_pools[static_cast<std::size_t>(it->second)].get();
    }

    /// Back to its pool; an element of none of the pools is destroyed.
    void Release(T& element) {
        if (ObjectPool<T>* pool = GetPool(element)) {
            pool->Release(element);
        } else {
            Engine::Object::Destroy(&element.GetGameObject());
        }
    }

    /// Disposes every pool (their kept copies are destroyed) and forgets them.
    void Dispose() {
        for (auto& pool : m_pools) pool->Dispose();
        m_pools.clear();
    }

    [[nodiscard]] std::size_t PoolCount() const { return m_pools.size(); }

private:
    Engine::Ref<Engine::GameObject> m_parent;
    int m_poolInitialSize;
    std::vector<std::unique_ptr<ObjectPool<T>>> m_pools;
    std::unordered_map<int, int> m_items;  ///< identity number of a copy -> index in m_pools
};

}  // namespace Varko::Framework
