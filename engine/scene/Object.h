#pragma once
// Base of everything that lives in the scene: scene objects and their components. Every object has
// an identity number, a name and hide flags, and can be watched through a `Ref`, which reads as gone
// once the object has been destroyed (it never dangles).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class GameObject;
class Component;
class Object;

/// Editor and persistence hints of an object. The client only sets and reads them.
enum class HideFlags : std::uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasFlags(HideFlags value, HideFlags flags) { return (value & flags) == flags; }

namespace detail {
/// Shared between an object and every `Ref` to it; the object clears it when it is deleted.
struct ObjectSlot {
    Object* object = nullptr;
};
}  // namespace detail

/// Base of scene objects and components.
///
/// Lifetime: objects are owned by the scene (scene objects) or by their scene object (components).
/// `Destroy` only marks them; the removal happens at the end of the frame, after the end-of-frame
/// routines. A raw pointer is valid until then; a `Ref` tells when the object is gone.
/// Threads: main thread only.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    /// The object's name (a component answers its scene object's name).
    [[nodiscard]] virtual const std::string& Name() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }

    /// Identity number, distinct for distinct live objects (never reused within a process).
    [[nodiscard]] int InstanceId() const { return m_instanceId; }

    [[nodiscard]] HideFlags GetHideFlags() const { return m_hideFlags; }
    void SetHideFlags(HideFlags flags) { m_hideFlags = flags; }

    /// True once `Destroy` was called; the object goes away at the end of the frame.
    [[nodiscard]] bool IsDestroyRequested() const { return m_destroyRequested; }

    // Engine entry points ------------------------------------------------------------------------

    /// Marks a scene object (with its children and components) or a component for removal at the
    /// end of the frame; a marked component (or one on a marked object) gets no more Start, Update
    /// or LateUpdate. Null and already destroyed objects are ignored.
    static void Destroy(Object* object);
    /// `Destroy` once `delaySeconds` of game time have passed (checked at the end of each frame);
    /// at once for a delay of 0 or less. An object gone before then is skipped.
    static void Destroy(Object* object, float delaySeconds);
    /// Removes at once, running the disable and destroy hooks. Never call it on the object whose
    /// hook is running; use `Destroy` there.
    static void DestroyImmediate(Object* object);
    /// Keeps a root scene object (or the scene object of a component) across scene loads.
    static void DontDestroyOnLoad(Object* object);

    /// Deep copy of a scene object or template: children, components (through `Component::Clone`),
    /// names, tags, layers and active flags. The copy is made under `parent` (at the root when null);
    /// its create and enable hooks have run when this returns. The copy's root is named
    /// "<name>(Clone)".
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    /// The same for the scene object of a component; answers the copy's matching component.
    template <typename T>
    static T* Instantiate(const T& component, GameObject* parent = nullptr);

    /// `Instantiate` that also reports which copy belongs to which original.
    static GameObject* InstantiateTree(const GameObject& original, GameObject* parent, class CloneMap& map);

protected:
    Object();
    explicit Object(std::string name);
    /// Copies name and hide flags; the copy is a new object with its own identity.
    Object(const Object& other);

    void MarkDestroyRequested() { m_destroyRequested = true; }

private:
    template <typename T>
    friend class Ref;
    friend class GameObject;
    friend class Component;

    std::shared_ptr<detail::ObjectSlot> m_slot;
    int m_instanceId = 0;
    std::string m_name;
    HideFlags m_hideFlags = HideFlags::None;
    bool m_destroyRequested = false;
};

/// A weak reference to an object. It answers null once the object has been deleted (at the end of
/// the frame in which it was destroyed), so a stale reference can be tested and never dangles.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit like a pointer
    Ref(T* object) : m_slot(object ? static_cast<const Object*>(object)->m_slot : nullptr) {}  // NOLINT
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    /// The object, or null when none was set or it has been deleted.
    [[nodiscard]] T* Get() const {
        if (!m_slot || !m_slot->object) return nullptr;
        return static_cast<T*>(m_slot->object);
    }
    /// True when a reference was set and its object has been deleted.
    [[nodiscard]] bool Expired() const { return m_slot && !m_slot->object; }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<detail::ObjectSlot> m_slot;
};

}  // namespace Engine
