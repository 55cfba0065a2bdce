#pragma once
// One pool per template, made the first time a template is asked for.

#include <memory>
#include <unordered_map>

#include "core/lists/ObjectPool.h"

namespace Varko::Framework {

/// Copies of any number of templates, each template with its own `ObjectPool`.
///
/// Copies are made at the scene's root; callers re-parent them where they need them. The template
/// of a copy is remembered by the copy's identity number for as long as this object lives, so
/// `Release` hands the copy back to its template's pool; an element from none of the pools is
/// destroyed (its whole scene object). Threads: main thread only.
template <typename T>
    requires std::derived_from<T, Engine::Component>
class TemplatesPool {
public:
    explicit TemplatesPool(int poolInitialSize) : m_poolInitialSize(poolInitialSize) {}

    TemplatesPool(const TemplatesPool&) = delete;
    TemplatesPool& operator=(const TemplatesPool&) = delete;

    /// A new pre-filled pool of `original` without parent, stored under the template's identity
    /// number (replacing any earlier one).
    ObjectPool<T>& CreatePool(T& original) {
        auto& slot = m_pools[original.InstanceId()];
        slot = std::make_unique<ObjectPool<T>>(original, nullptr, m_poolInitialSize);
        return *slot;
    }

    /// A copy of `original` from its pool (made on first use); null when no copy can be made.
    T* Create(T& original) {
        const int templateId = original.InstanceId();
        auto it = m_pools.find(templateId);
        ObjectPool<T>& pool = it != m_pools.end() ? *it->second : CreatePool(original);
        T* element = pool.Create();
        if (element) m_items[element->InstanceId()] = templateId;
        return element;
    }

    /// The pool of the template `element` was made from, or null.
    [[nodiscard]] ObjectPool<T>* GetPool(const T& element) const {
        const auto item = m_items.find(element.InstanceId());
        if (item == m_items.end()) return nullptr;
        const auto pool = m_pools.find(item->second);
        return pool == m_pools.end() ? nullptr : pool->second.get();
    }

    /// Back to its template's pool; an element of none of the pools is destroyed.
    void Release(T& element) {
        if (ObjectPool<T>* pool = GetPool(element)) {
            pool->Release(element);
        } else {
            Engine::Object::Destroy(&element.GetGameObject());
        }
    }

    /// Disposes every pool (their kept copies are destroyed) and forgets them.
    void Dispose() {
        for (auto& [id, pool] : m_pools) pool->Dispose();
        m_pools.clear();
    }

    [[nodiscard]] std::size_t PoolCount() const { return m_pools.size(); }

private:
    int m_poolInitialSize;
    std::unordered_map<int, std::unique_ptr<ObjectPool<T>>> m_pools;  ///< template id -> its pool
    std::unordered_map<int, int> m_items;  ///< identity number of a copy -> its template's id
};

}  // namespace Varko::Framework
