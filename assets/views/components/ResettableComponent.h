#pragma once

#include "assets/views/components/IResettable.h"
#include "engine/scene/Component.h"

namespace Varko::Util::Components {

/// A scene component that can be parked and revived without being destroyed: exposed while it is
/// live, disposed while it is parked, pooled or being destroyed, with one hook on each change.
///
/// A component starts disposed; its creation exposes it and its destruction disposes it. Derived
/// views call the base first in `OnExpose`/`OnDispose`, subscribe to models in `OnExpose` and drop
/// the subscriptions in `OnDispose`, so a parked view holds none. A pool calls `Expose` when it
/// hands a pooled component out again and `Dispose` when it takes one back.
class ResettableComponent : public Engine::Component, public IResettable {
public:
    [[nodiscard]] bool Disposed() const { return disposed; }

    /// When disposed: clears the flag and runs `OnExpose`.
    void Expose() override;
    /// When live: sets the flag and runs `OnDispose`.
    virtual void Dispose();

    /// The same change on every resettable component of the active objects of this subtree, this
    /// one included, in the engine's order; each runs its hook only when its flag changes.
    void ExposeChildren();
    void DisposeChildren();

protected:
    ResettableComponent() = default;
    ResettableComponent(const ResettableComponent& other);

    void Awake() override;
    void OnDestroy() override;

    virtual void OnExpose() {}
    virtual void OnDispose() {}

private:
    bool disposed = true;
};

}  // namespace Varko::Util::Components
