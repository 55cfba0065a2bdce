#pragma once
// Events whose listeners are part of a scene object's data: copied with the object when a
// template is instantiated, and bound in the scenes to controls and components.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/CloneRemapped.h"
#include "engine/scene/Object.h"

namespace Varko::Framework::Bundles {
class Sprite;
}

namespace Varko::Util {

/// A list of listeners called in the order added. Unlike `Engine::Event` it is copyable (a copy
/// has the same listeners), as the listeners are authored data of the object that holds it.
/// A listener added while the event runs first runs at the next invoke.
///
/// A listener is either a plain callable, copied as it stands, or bound to a scene object or
/// component (`AddListener(target, call)`): when the object holding the event is instantiated and
/// the target lies in the copied tree, the copy's listener acts on the target's copy; a target
/// outside the tree stays the same object. This is the form for a template's listeners that act
/// on the template's own parts (a plain capture of them would keep driving the template).
template <typename... Args>
class SerializableEvent final : public Engine::CloneRemapped {
public:
    using Listener = std::function<void(Args...)>;

    SerializableEvent() = default;
    SerializableEvent(const SerializableEvent&) = default;
    SerializableEvent(SerializableEvent&&) noexcept = default;
    SerializableEvent& operator=(const SerializableEvent&) = default;
    SerializableEvent& operator=(SerializableEvent&&) noexcept = default;
    ~SerializableEvent() override = default;

    void AddListener(Listener listener) { listeners.push_back(Entry{std::move(listener), {}, {}}); }

    /// Calls `call` on `target` (a member function of `T`, or a callable taking `T&` and then the
    /// event's arguments). Once the target is gone the listener does nothing.
    template <typename T, typename F>
    void AddListener(Engine::Ref<T> target, F call) {
        listeners.push_back(Entry{{}, Engine::Ref<Engine::Object>(target),
                                  [call = std::move(call)](Engine::Object& object, Args... args) {
                                      // A copy of another type (a subclass copied as its base) is skipped.
                                      if (T* typed = dynamic_cast<T*>(&object)) std::invoke(call, *typed, args...);
                                  }});
    }
    template <typename T, typename F>
        requires std::is_base_of_v<Engine::Object, T>
    void AddListener(T& target, F call) {
        AddListener(Engine::Ref<T>(&target), std::move(call));
    }

    void RemoveAllListeners() { listeners.clear(); }
    [[nodiscard]] std::size_t ListenerCount() const { return listeners.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> current = listeners;
        for (const Entry& entry : current) {
            if (entry.bound) {
                if (Engine::Object* target = entry.target.Get()) entry.bound(*target, args...);
            } else if (entry.plain) {
                entry.plain(args...);
            }
        }
    }

protected:
    void Remap(const Engine::CloneMap& map) override {
        for (Entry& entry : listeners) {
            if (entry.bound) entry.target = Mapped(map, entry.target);
        }
    }

private:
    struct Entry {
        Listener plain;
        Engine::Ref<Engine::Object> target;
        std::function<void(Engine::Object&, Args...)> bound;
    };

    std::vector<Entry> listeners;
};

/// An event with an array of objects as its argument.
using ObjectsArrayEvent = SerializableEvent<const std::vector<Engine::Ref<Engine::Object>>&>;
/// An event with a sprite as its argument.
using SpriteEvent = SerializableEvent<const std::shared_ptr<Framework::Bundles::Sprite>&>;

}  // namespace Varko::Util
