#pragma once
// Events whose listeners are part of a scene object's data: copied with the object when a
// template is instantiated, and bound in the scenes to controls and components.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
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
/// has the same listeners, under the same ids), as the listeners are authored data of the object
/// that holds it. A listener added while the event runs first runs at the next invoke; one
/// removed while it runs (by its id, `RemoveListener`) is not called in that run any more.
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

    using ListenerId = std::uint64_t;

    SerializableEvent() = default;
    /// `name` is the member's name in its holder, for the checks that look for events nobody hears
    /// (a string that lives as long as the program: a literal).
    explicit SerializableEvent(const char* name) : name(name) {}
    /// The copy has the listeners; a run of the original does not see the copy's removals.
    SerializableEvent(const SerializableEvent& other)
        : Engine::CloneRemapped(other), listeners(other.listeners), nextId(other.nextId), name(other.name) {}
    SerializableEvent(SerializableEvent&&) noexcept = default;
    SerializableEvent& operator=(const SerializableEvent& other) {
        if (this != &other) {
            listeners = other.listeners;
            nextId = other.nextId;
            Removed();
        }
        return *this;
    }
    SerializableEvent& operator=(SerializableEvent&&) noexcept = default;
    ~SerializableEvent() override {
        if (runs) runs->alive = false;
    }

    /// The id is for `RemoveListener`; a listener that stays for the holder's life may ignore it.
    ListenerId AddListener(Listener listener) { return Add(Entry{std::move(listener), {}, {}, 0}); }

    /// Calls `call` on `target` (a member function of `T`, or a callable taking `T&` and then the
    /// event's arguments). Once the target is gone the listener does nothing.
    template <typename T, typename F>
    ListenerId AddListener(Engine::Ref<T> target, F call) {
        return Add(Entry{{}, Engine::Ref<Engine::Object>(target),
                         [call = std::move(call)](Engine::Object& object, Args... args) {
                             // A copy of another type (a subclass copied as its base) is skipped.
                             if (T* typed = dynamic_cast<T*>(&object)) std::invoke(call, *typed, args...);
                         },
                         0});
    }
    template <typename T, typename F>
        requires std::is_base_of_v<Engine::Object, T>
    ListenerId AddListener(T& target, F call) {
        return AddListener(Engine::Ref<T>(&target), std::move(call));
    }

    /// Nothing for an id it does not hold (0, or one removed already).
    void RemoveListener(ListenerId id) {
        if (std::erase_if(listeners, [id](const Entry& entry) { return entry.id == id; }) > 0) Removed();
    }
    void RemoveAllListeners() {
        listeners.clear();
        Removed();
    }
    [[nodiscard]] std::size_t ListenerCount() const { return listeners.size(); }
    [[nodiscard]] std::string_view MemberName() const override { return name != nullptr ? name : ""; }
    [[nodiscard]] bool Heard() const override { return !listeners.empty(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> current = listeners;
        // A listener may remove others, or make the holder go: both are seen through `runs`.
        if (!runs) runs = std::make_shared<Runs>();
        const std::shared_ptr<Runs> watch = runs;
        const std::uint64_t removalsBefore = watch->removals;
        for (const Entry& entry : current) {
            if (!watch->alive) return;
            if (watch->removals != removalsBefore && !Holds(entry.id)) continue;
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
        ListenerId id;
    };
    /// What a run watches while it calls out: the holder's end and removals made meanwhile.
    struct Runs {
        bool alive = true;
        std::uint64_t removals = 0;
    };

    ListenerId Add(Entry entry) {
        entry.id = nextId++;
        listeners.push_back(std::move(entry));
        return listeners.back().id;
    }
    [[nodiscard]] bool Holds(ListenerId id) const {
        return std::any_of(listeners.begin(), listeners.end(), [id](const Entry& entry) { return entry.id == id; });
    }
    void Removed() {
        if (runs) ++runs->removals;
    }

    std::vector<Entry> listeners;
    ListenerId nextId = 1;
    const char* name = nullptr;
    /// Made at the first run; a copy starts without, so runs of two copies never mix.
    mutable std::shared_ptr<Runs> runs;
};

/// An event with an array of objects as its argument.
using ObjectsArrayEvent = SerializableEvent<const std::vector<Engine::Ref<Engine::Object>>&>;
/// An event with a sprite as its argument.
using SpriteEvent = SerializableEvent<const std::shared_ptr<Framework::Bundles::Sprite>&>;

}  // namespace Varko::Util
