#pragma once
// A pool of copies of one template object, reused last in, first out.

#include <concepts>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Varko::Framework {

namespace Detail {
/// Deactivates a released copy and puts it back to its rest placement (position 0, scale 1, no
/// rotation) and, when the template (still there) has a rectangle, to the template's size delta.
void RestoreReleased(Engine::GameObject& element, const Engine::GameObject* templateObject);
void LogCreateElementFailed();
}  // namespace Detail

/// Copies of one template under one parent.
///
/// `Create` hands out the copy released last (activated), or makes a new one: the pool never
/// refuses and has no upper bound, and it never trims itself. `Release` deactivates a copy, puts it
/// back to its rest placement and keeps it for reuse; it accepts any element of the template's
/// type. Activating, deactivating and destroying act on the scene object that carries the
/// component.
///
/// Copies that were destroyed behind the pool's back (a scene load) are skipped when their turn
/// comes, never handed out. `Dispose` destroys the copies kept in the pool; copies that are handed
/// out stay alive. Dropping the pool without `Dispose` leaves its copies in the scene.
/// Threads: main thread only.
template <typename T>
    requires std::derived_from<T, Engine::Component>
class ObjectPool {
public:
    /// Keeps `original` (the template's component), its rectangle and `parent` (null: copies at
    /// the scene's root), then makes `poolInitialSize` inactive copies at once.
    ObjectPool(T& original, Engine::GameObject* parent, int poolInitialSize)
        : m_template(&original),
          m_parent(parent),
          m_hasParent(parent != nullptr) {
        for (int i = 0; i < poolInitialSize; ++i) CreateElementForPool();
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ObjectPool(ObjectPool&&) noexcept = default;
    ObjectPool& operator=(ObjectPool&&) noexcept = default;
    ~ObjectPool() = default;

    /// One new copy of the template under the parent, or null (logged) when none could be made
    /// (the template or the parent is gone, or the template cannot be copied).
    T* CreateElement() {
        T* copy = nullptr;
        T* original = m_template.Get();
        Engine::GameObject* parent = m_parent.Get();
        if (original && !original->IsDestroyRequested() && (!m_hasParent || parent)) {
            copy = Engine::Object::Instantiate(*original, parent);
        }
        if (!copy) Detail::LogCreateElementFailed();
        return copy;
    }

    /// Makes one copy and keeps it, inactive; a failure adds nothing.
    void CreateElementForPool() {
        if (T* copy = CreateElement()) {
            copy->GetGameObject().SetActive(false);
            m_pool.emplace_back(copy);
        }
    }

    /// The copy released last, or a new one; activated. Null only when no copy can be made.
    T* Create() {
        T* element = nullptr;
        while (!element && !m_pool.empty()) {
            element = m_pool.back().Get();
            m_pool.pop_back();
            if (element && element->IsDestroyRequested()) element = nullptr;
        }
        if (!element) element = CreateElement();
        if (element) element->GetGameObject().SetActive(true);
        return element;
    }

    /// Deactivates `element`, restores its rest placement and size, and keeps it for reuse.
    void Release(T& element) {
        T* original = m_template.Get();
        Detail::RestoreReleased(element.GetGameObject(), original ? &original->GetGameObject() : nullptr);
        m_pool.emplace_back(&element);
    }

    /// Destroys the scene object of every copy kept in the pool and empties it.
    void Dispose() {
        for (const auto& ref : m_pool) {
            if (T* element = ref.Get()) Engine::Object::Destroy(&element->GetGameObject());
        }
        m_pool.clear();
    }

    /// Copies kept in the pool (destroyed ones not yet skipped included).
    [[nodiscard]] std::size_t PooledCount() const { return m_pool.size(); }
    /// The template's component; null once the template is gone.
    [[nodiscard]] T* Template() const { return m_template.Get(); }

private:
    std::vector<Engine::Ref<T>> m_pool;  ///< top of the stack at the back
    Engine::Ref<T> m_template;
    Engine::Ref<Engine::GameObject> m_parent;
    bool m_hasParent = false;
};

}  // namespace Varko::Framework
