#pragma once
// The engine's own access to the scene (frame stages and shutdown). Not for game code.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class CloneMap;
class Component;
class GameObject;

struct SceneAccess {
    /// Start (first frame) and Update of every eligible component, in creation order.
    static void RunUpdateStage();
    static void RunLateUpdateStage();
    /// Deferred destroys, then pending scene loads (end of frame).
    static void RunEndOfFrame();
    /// Destroys every scene object and template (hooks run) and forgets scenes (player shutdown).
    static void DestroyEverything();

    // Internals shared by the scene sources.
    static void RefreshComponent(Component* component);
    static void RefreshObject(GameObject* object);
    static void RefreshTree(GameObject* root);
    static void DestroyComponentNow(Component* component);
    static void DestroyObjectNow(GameObject* object);
    static void FlushDestroyed();
    static bool Eligible(const Component& component);
    /// Puts a component on the stage lists it has work on (enabled and not removed: Start until it
    /// ran, Update and LateUpdate unless its type has none) and takes it off the others.
    static void SyncStageLists(Component* component);
    /// Layout: a change that can move or size a rectangle marks its object and every ancestor with
    /// a new stamp, so a root canvas tells from its own object's stamp whether anything below it
    /// changed since it last laid out (`LayoutStamp` > the stamp it laid out at). Marks are off
    /// while a layout pass runs (its own writes are its result, not a change).
    static void MarkLayoutDirty(GameObject& object);
    static void MarkLayoutDirty(const Component& component);
    [[nodiscard]] static std::uint64_t LayoutStamp(const GameObject& object);
    /// The newest stamp given.
    [[nodiscard]] static std::uint64_t LatestLayoutStamp();
    /// Whether marks are on (off during a layout pass); `SetLayoutMarks` answers the previous state.
    [[nodiscard]] static bool LayoutMarksOn();
    static bool SetLayoutMarks(bool on);
    /// Takes the component off the late-update stage until the next `MarkLayoutDirty` anywhere,
    /// which puts it back at its place (in the running stage too, when its place is still ahead):
    /// for one whose late update only answers layout changes.
    static void PauseLateUpdatesUntilLayoutChanges(Component& component);
    /// How many components the update and late-update stages visit.
    static std::size_t UpdateListSize();
    static std::size_t LateUpdateListSize();
    static GameObject* MakeObject(std::string name, GameObject* parent, bool isTemplate);
    static void AddComponentQuietly(GameObject& object, std::unique_ptr<Component> component);
    static GameObject* CopyTree(const GameObject& source, GameObject* parent, std::string name, CloneMap& map,
                                std::vector<Component*>& copies);

    // For the engine's per-frame passes, which read a tree without building lists: an object's
    // components in the order added (`Removed` tells one going away), and whether an object is
    // active itself and not being destroyed (`ActiveInHierarchy` is this up to the root), and a
    // component's cache of its type's number for `Detail::CastComponentOrNull`. Inline, defined in
    // engine/scene/ComponentLookup.h, which those passes include.
    static inline const std::vector<std::unique_ptr<Component>>& ComponentsOf(const GameObject& object);
    static inline std::uint32_t& TypeIdOf(Component& component);
    static inline bool Removed(const Component& component);
    static inline bool SelfActive(const GameObject& object);
};

}  // namespace Engine
