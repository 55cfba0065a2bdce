#pragma once
// Data a component holds by value that points at scene objects, re-pointed into the copy when the
// component is copied for instantiation.

#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class CloneMap;
class Component;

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
        /// The members collected so far.
        [[nodiscard]] const std::vector<CloneRemapped*>& Members() const { return m_members; }

    private:
        friend class Object;
        friend class CloneRemapped;
        Collect();

        std::vector<CloneRemapped*> m_members;
        Collect* m_outer = nullptr;
    };

    /// Sees every instantiation's copied members and components, once the tree is copied and
    /// before any remap: checks and tools that look over built templates (an event nobody hears).
    using CopyObserver = void (*)(const std::vector<CloneRemapped*>& members, const std::vector<Component*>& copies,
                                  void* context);
    /// Null stops; one observer at a time.
    static void ObserveCopies(CopyObserver observer, void* context);
    /// The engine's copy step calls it with a finished tree's members and component copies.
    static void NotifyCopied(const Collect& collect, const std::vector<Component*>& copies);

    /// The member's name in its holder (empty when it has none).
    [[nodiscard]] virtual std::string_view MemberName() const { return {}; }
    /// Whether anything listens (a member with nothing to hear is always heard).
    [[nodiscard]] virtual bool Heard() const { return true; }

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
