#pragma once
// The receivers of animation events: named methods of component types.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// Whether a named message must find a receiver.
enum class SendMessageOptions {
    RequireReceiver = 0,
    DontRequireReceiver = 1,
};

/// Which component types answer which animation-event names.
///
/// A component type registers its methods once (for example in its constructor, or in a
/// function-local static), with `Register<T>("OnShowed", &T::OnShowed)`; methods may take nothing,
/// a float, an int, a string or the whole event. An event then calls every component of the
/// animated object (enabled or not, as the engine does) that is a T or derives from one; a method
/// registered by a base class reaches the derived classes' overrides through virtual dispatch.
/// Registering the same (type, name) twice keeps the first registration.
/// Threads: main thread only.
class AnimationEvents final {
public:
    using Invoker = std::function<bool(Component&, const AnimationEvent&)>;

    template <typename T, typename Method>
    static void Register(std::string name, Method method) {
        AddInvoker(std::move(name), typeid(T).name(), [method](Component& component, const AnimationEvent& event) {
            T* target = dynamic_cast<T*>(&component);
            if (!target) return false;
            Call(target, method, event);
            return true;
        });
    }

    /// Calls the event's method on every component of `target` that answers it; each call is
    /// guarded (an exception is logged and the next receiver runs). Answers how many were called.
    /// An event nobody answers logs a warning.
    static int Dispatch(GameObject& target, const AnimationEvent& event);

    /// Calls the named method, without arguments, on every component of `target` that answers it,
    /// through the same registrations as the animation events; each call is guarded. Answers
    /// whether any receiver was called; with `RequireReceiver`, none logs the error
    /// "SendMessage {name} has no receiver!".
    static bool SendMessage(GameObject& target, std::string_view name,
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);

    /// The named method with an int argument on `target` and then on each of its ancestors, nearest
    /// first; answers how many receivers were called. None logs the error as `SendMessage` does
    /// with `RequireReceiver`.
    static int SendMessageUpwards(GameObject& target, std::string_view name, int parameter,
                                  SendMessageOptions options = SendMessageOptions::RequireReceiver);
    /// Forgets every registration (tests; not while an event runs).
    static void Clear();

private:
    template <typename T, typename C>
    static void Call(T* t, void (C::*m)(), const AnimationEvent&) { (t->*m)(); }
    template <typename T, typename C>
    static void Call(T* t, void (C::*m)(float), const AnimationEvent& e) { (t->*m)(e.floatParameter); }
    template <typename T, typename C>
    static void Call(T* t, void (C::*m)(int), const AnimationEvent& e) { (t->*m)(e.intParameter); }
    template <typename T, typename C>
    static void Call(T* t, void (C::*m)(const std::string&), const AnimationEvent& e) { (t->*m)(e.stringParameter); }
    template <typename T, typename C>
    static void Call(T* t, void (C::*m)(std::string), const AnimationEvent& e) { (t->*m)(e.stringParameter); }
    template <typename T, typename C>
    static void Call(T* t, void (C::*m)(const AnimationEvent&), const AnimationEvent& e) { (t->*m)(e); }

    static void AddInvoker(std::string name, std::string typeKey, Invoker invoker);
    static int Call(GameObject& target, const AnimationEvent& event);
};

}  // namespace Engine
