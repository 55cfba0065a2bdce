#pragma once
// Components: the behaviour attached to scene objects, with the engine's life-cycle hooks.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/routines/RoutineHost.h"
#include "engine/scene/Object.h"

namespace Engine {

class CloneMap;

/// Base of every component.
///
/// Life cycle, in engine order (each hook runs on the main thread; an exception escaping a hook is
/// logged as an exception entry and the frame goes on):
/// - `Awake`: once, when the component is first on an active scene object (at once when added to
///   or instantiated with an active object, else at the first activation);
/// - `OnEnable`: every time it becomes enabled on an active object (right after `Awake` the first
///   time);
/// - `Start`: once, at the update stage of the first frame in which it is enabled, before its first
///   `Update`;
/// - `Update` and `LateUpdate`: every frame while enabled and active (see below);
/// - `OnDisable`: when disabled, deactivated or destroyed while enabled;
/// - `OnDestroy`: when it is removed (end of frame after `Destroy`), when `Awake` had run.
///
/// Every component hosts routines (`StartRoutine`). As in the engine, a deactivated or destroyed
/// scene object stops the routines of its components; disabling one component does not.
///
/// Copies: `Object::Instantiate` copies components through `Clone`; components meant to be copied
/// add `ENGINE_CLONEABLE(Type)` to their class (member-wise copy) and may override `OnCloned` to
/// point references into the copied tree.
class Component : public Object, public RoutineHost {
public:
    ~Component() override;

    /// The scene object this component is attached to.
    [[nodiscard]] GameObject& GetGameObject() const { return *m_gameObject; }
    [[nodiscard]] const std::string& Name() const override;
    void SetName(std::string name) override;

    [[nodiscard]] bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and awake.
    [[nodiscard]] bool IsActiveAndEnabled() const { return m_enableState; }
    /// Off the update stage by `PauseUpdates`.
    [[nodiscard]] bool UpdatesPaused() const { return m_updatesPaused; }
    /// Off the late-update stage until a layout mark (`SceneAccess::PauseLateUpdatesUntilLayoutChanges`).
    [[nodiscard]] bool LateUpdatesPaused() const { return m_lateUpdatesPaused; }
    /// Whether the update stage of this frame has passed this component's place in the update
    /// order (or is over): whether its `Update` of this frame would have run by now.
    [[nodiscard]] bool UpdatePassedThisFrame() const;

    template <typename T>
    [[nodiscard]] T* GetComponent() const;
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;

    /// A member-wise copy for instantiation, or null when this type cannot be copied (the copy then
    /// lacks it and an error is logged).
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    /// Called on the copy after the whole tree was copied, before any hook runs.
    virtual void OnCloned(const CloneMap& map) { (void)map; }
    /// Called once on every component of a template when its builder has run, i.e. when the
    /// stored form is complete: a component whose record had an older form upgrades it here, so
    /// every copy starts from the current form.
    virtual void OnAfterLoad() {}

protected:
    Component() = default;
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    bool CanStartRoutines(std::string& whyNot) const override;

    /// Takes the component off the update stage until `ResumeUpdates`, for one that knows its next
    /// updates would change nothing; every other hook still runs. A copy starts with its updates on.
    void PauseUpdates();
    void ResumeUpdates();
    /// `PauseUpdates` until `seconds` of game time have passed: the update stage of the first frame
    /// whose `Time::TimeSinceStart` is at or past then runs it again, at its place in the order.
    /// `ResumeUpdates` or another pause before then takes its place.
    void PauseUpdatesFor(double seconds);
    /// The same over unscaled time (`Time::UnscaledTime`), for one that follows a real clock.
    void PauseUpdatesForRealtime(double seconds);
    /// `PauseUpdates` until a frame with input (`Input::ActiveThisFrame`), whose update stage runs
    /// it again.
    void PauseUpdatesUntilInput();

private:
    friend class Object;
    friend class GameObject;
    friend struct SceneAccess;

    // `Update` and `LateUpdate` (every frame while enabled and active; overrides may be protected
    // or public). These base forms run only for a type that has none of its own: the first call
    // tells the stage, which then drops the component from its list, so a behaviour without one
    // costs nothing per frame. They are private so that no override can call them.
    virtual void Update() { m_noUpdate = true; }
    virtual void LateUpdate() { m_noLateUpdate = true; }

    void SetUpdatesPaused(bool paused);
    void PauseUntil(double at, bool realtime, bool onInput);
    void DropUpdatesWake();

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableState = false;  // OnEnable ran without a matching OnDisable
    bool m_started = false;
    bool m_destroyed = false;    // OnDestroy ran or the component is being removed
    // What the type lacks (learnt at the first call; a copy is of this type or a base of it, which
    // lacks the same), and the stage lists the component is on.
    bool m_noUpdate = false;
    bool m_noLateUpdate = false;
    bool m_updatesPaused = false;
    bool m_updatesWake = false;         // a pause with a wake on the scene's wake list
    bool m_lateUpdatesPaused = false;   // off the late stage until a layout mark (canvases)
    bool m_inStartList = false;
    bool m_inUpdateList = false;
    bool m_inLateUpdateList = false;
    std::uint64_t m_order = 0;  // creation order in the scene: the stages run in it
    // The number of this component's dynamic type for look-ups by type (0 until the first); never
    // copied, as a copy may be of another type.
    std::uint32_t m_typeId = 0;
};

/// Maps objects of an original tree to their copies during instantiation.
class CloneMap {
public:
    /// The copy of `original` when it lies in the copied tree, else `original` itself.
    [[nodiscard]] Object* Map(const Object* original) const;
    /// Const originals map to their (mutable) copies.
    template <typename T>
        requires(!std::is_same_v<std::remove_const_t<T>, Object>)
    [[nodiscard]] std::remove_const_t<T>* Map(T* original) const {
        return static_cast<std::remove_const_t<T>*>(Map(static_cast<const Object*>(original)));
    }
    template <typename T>
    [[nodiscard]] Ref<T> Map(const Ref<T>& original) const {
        return Ref<T>(Map(original.Get()));
    }

    void Add(const Object* original, Object* copy) { m_map[original] = Ref<Object>(copy); }

private:
    std::unordered_map<const Object*, Ref<Object>> m_map;
};

}  // namespace Engine

/// Adds a member-wise `Clone` to a component class.
#define ENGINE_CLONEABLE(Type) \
    std::unique_ptr<::Engine::Component> Clone() const override { return std::make_unique<Type>(*this); }

#include "engine/scene/GameObject.h"
