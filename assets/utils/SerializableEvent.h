#pragma once
// Events whose listeners are part of a scene object's data: copied with the object when a
// template is instantiated, and bound in the scenes to controls and components.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"

namespace Varko::Framework::Bundles {
class Sprite;
}

namespace Varko::Util {

/// A list of listeners called in the order added. Unlike `Engine::Event` it is copyable (a copy
/// has the same listeners), as the listeners are authored data of the object that holds it.
/// A listener added while the event runs first runs at the next invoke.
template <typename... Args>
class SerializableEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    [[nodiscard]] std::size_t ListenerCount() const { return listeners.size(); }

    void Invoke(Args... args) const {
        const std::vector<Listener> current = listeners;
        for (const Listener& listener : current) {
            if (listener) listener(args...);
        }
    }

private:
    std::vector<Listener> listeners;
};

/// An event with an array of objects as its argument.
using ObjectsArrayEvent = SerializableEvent<const std::vector<Engine::Ref<Engine::Object>>&>;
/// An event with a sprite as its argument.
using SpriteEvent = SerializableEvent<const std::shared_ptr<Framework::Bundles::Sprite>&>;

}  // namespace Varko::Util
