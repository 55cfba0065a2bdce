#pragma once
// Data a component holds by value that points at scene objects, re-pointed into the copy when the
// component is copied for instantiation.

#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class CloneMap;

/// Base of a member a component copies member-wise (e.g. an event whose listeners are bound to
/// scene objects). Every such member constructed while `Object::Instantiate` copies a tree is
/// re-pointed through `Remap` with the finished map, once the whole tree is copied and before any
/// copy's `OnCloned`: the components that hold one need no `OnCloned` for it. Copies made outside
/// instantiation are left as they are.
class CloneRemapped {
public:
    /// The engine's copy step: collects the members constructed while it lives; on leaving it, the
    /// scope it interrupted (if any) collects again. A member destroyed meanwhile leaves the list.
    class Collect {
    public:
        Collect(const Collect&) = delete;
        Collect& operator=(const Collect&) = delete;
        ~Collect();
        /// Re-points every member collected (call it once the tree is copied).
        void RemapAll(const CloneMap& map);

    private:
        friend class Object;
        friend class CloneRemapped;
        Collect();

        std::vector<CloneRemapped*> m_members;
        Collect* m_outer = nullptr;
    };

protected:
    CloneRemapped() { Join(); }
    CloneRemapped(const CloneRemapped&) { Join(); }
    CloneRemapped(CloneRemapped&&) noexcept { Join(); }
    CloneRemapped& operator=(const CloneRemapped&) { return *this; }
    CloneRemapped& operator=(CloneRemapped&&) noexcept { return *this; }
    virtual ~CloneRemapped();

    /// Points what this member refers to into the copied tree (`CloneMap::Map`).
    virtual void Remap(const CloneMap& map) = 0;
    /// `map.Map(target)`, for headers that do not see `CloneMap`.
    [[nodiscard]] static Ref<Object> Mapped(const CloneMap& map, const Ref<Object>& target);

private:
    void Join();
};

}  // namespace Engine
