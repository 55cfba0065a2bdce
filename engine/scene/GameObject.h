#pragma once
// Scene objects: named nodes of the scene tree that carry components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Local placement of a scene object relative to its parent.
struct Transform {
    Vector3 localPosition{};
    Quaternion localRotation{};
    Vector3 localScale = Vector3::One();
};

/// A node of the scene tree.
///
/// Owned by the scene (or by the template registry, for templates); deleted at the end of the
/// frame in which it was destroyed, together with its children and components. A template and its
/// descendants never run hooks or frame updates; they are only copied.
/// Threads: main thread only.
class GameObject final : public Object {
public:
    /// A new, active scene object; under `parent` (last child) when given, else at the root. A
    /// child of a template is a template object itself.
    static GameObject* Create(std::string name = "New Game Object", GameObject* parent = nullptr);

    ~GameObject() override;

    // Identity --------------------------------------------------------------------------------------

    [[nodiscard]] const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    /// Render layer, 0..31.
    [[nodiscard]] int Layer() const { return m_layer; }
    /// Out-of-range layers are refused with an error entry.
    void SetLayer(int layer);
    /// By name through the layer table (`LayerMask`); false (and no change) for an unknown name.
    bool SetLayer(std::string_view layerName);

    [[nodiscard]] Transform& GetTransform() { return m_transform; }
    [[nodiscard]] const Transform& GetTransform() const { return m_transform; }

    // Activity --------------------------------------------------------------------------------------

    [[nodiscard]] bool ActiveSelf() const { return m_activeSelf; }
    /// Active itself and every ancestor active (templates answer it for their own tree, but never
    /// run hooks).
    [[nodiscard]] bool ActiveInHierarchy() const;
    /// Runs Awake/OnEnable or OnDisable on the components whose state changes.
    void SetActive(bool active);

    /// Whether the object (through its root) is kept across scene loads.
    [[nodiscard]] bool IsKeptAcrossLoads() const;
    /// Whether this is part of a registered template rather than of the scene.
    [[nodiscard]] bool IsTemplate() const { return m_isTemplate; }

    // Hierarchy -------------------------------------------------------------------------------------

    [[nodiscard]] GameObject* Parent() const { return m_parent; }
    [[nodiscard]] GameObject& Root();
    [[nodiscard]] std::size_t ChildCount() const { return m_children.size(); }
    /// The child at `index`, or null when out of range.
    [[nodiscard]] GameObject* Child(std::size_t index) const;
    [[nodiscard]] const std::vector<GameObject*>& Children() const { return m_children; }
    /// Moves the object under `parent` (last child) or to the root (null). A parent that is the
    /// object itself or one of its descendants, or a template/scene mix, is refused with an error.
    /// Activity follows the new parent (hooks run accordingly).
    void SetParent(GameObject* parent);
    /// Position among its siblings (among the root objects for a root).
    [[nodiscard]] int SiblingIndex() const;
    /// Moves among the siblings; the index is clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    [[nodiscard]] bool IsChildOf(const GameObject& ancestor) const;
    /// A descendant by path of names ("Panel/Button"), or null.
    [[nodiscard]] GameObject* Find(std::string_view path) const;

    // Components ------------------------------------------------------------------------------------

    /// Adds a component; its Awake and OnEnable run at once when the object is active in the
    /// hierarchy. Answers null when a hook destroyed it at once.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> ref(component.get());
        AttachComponent(std::move(component));
        return ref.Get();
    }
    /// Adds a component and sets its hide flags before its hooks run.
    template <typename T, typename... Args>
    T* AddComponentWithFlags(HideFlags flags, Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->SetHideFlags(flags);
        Ref<T> ref(component.get());
        AttachComponent(std::move(component));
        return ref.Get();
    }

    /// The first component of type T on this object (inactive objects and disabled components
    /// included), or null. Components being removed are skipped. T may be an interface beside
    /// Component (a cross-cast). The cast is a `dynamic_cast` the first time for each type of
    /// component and a table look-up after that (`Detail::CastComponentOrNull`).
    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : m_components) {
            if (component->m_destroyed) continue;
            if (T* typed = Detail::CastComponentOrNull<T>(component.get(), component->m_typeId)) return typed;
        }
        return nullptr;
    }
    /// Every component of type T, in the order added (as `GetComponent`).
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : m_components) {
            if (component->m_destroyed) continue;
            if (T* typed = Detail::CastComponentOrNull<T>(component.get(), component->m_typeId)) result.push_back(typed);
        }
        return result;
    }
    /// Depth first through this object and its descendants in child order. Inactive objects are
    /// searched only with `includeInactive` (the object itself always).
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* found = GetComponent<T>()) return found;
        for (GameObject* child : m_children) {
            if (!includeInactive && !child->ActiveInHierarchy()) continue;
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    /// This object or the nearest ancestor with a component of type T.
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const GameObject* at = this; at; at = at->m_parent) {
            if (auto* found = at->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    /// Every component, in the order added.
    [[nodiscard]] std::vector<Component*> AllComponents() const;

    // Lookup ----------------------------------------------------------------------------------------

    /// The first active scene object (in creation order) with the tag, or null.
    static GameObject* FindWithTag(std::string_view tag);
    /// Every active scene object with the tag, in creation order.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Object;
    friend struct SceneAccess;

    explicit GameObject(std::string name);

    void AttachComponent(std::unique_ptr<Component> component);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (auto* typed : GetComponents<T>()) out.push_back(typed);
        for (GameObject* child : m_children) {
            if (!includeInactive && !child->ActiveInHierarchy()) continue;
            child->CollectInChildren(out, includeInactive);
        }
    }

    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_isTemplate = false;
    bool m_keptAcrossLoads = false;  // meaningful on roots
    bool m_destroying = false;
    std::uint64_t m_layoutStamp = 0;  // see SceneAccess::MarkLayoutDirty
    Transform m_transform;
    GameObject* m_parent = nullptr;
    std::vector<GameObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

template <typename T>
T* Component::GetComponent() const {
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <typename T>
T* Object::Instantiate(const T& component, GameObject* parent) {
    CloneMap map;
    GameObject* copy = InstantiateTree(component.GetGameObject(), parent, map);
    if (!copy) return nullptr;
    Object* mapped = map.Map(static_cast<const Object*>(&component));
    if (mapped == static_cast<const Object*>(&component)) return nullptr;
    return dynamic_cast<T*>(mapped);
}

}  // namespace Engine
