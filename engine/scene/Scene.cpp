// The scene: ownership of scene objects and templates, life-cycle hooks, deferred destroys,
// instantiation and scene loads.

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <typeinfo>
#include <utility>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/routines/Task.h"
#include "engine/scene/CloneRemapped.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneAccess.h"
#include "engine/scene/SceneManager.h"

#include <cxxabi.h>

namespace Engine {
namespace {

struct SceneInfo {
    std::string name;
    SceneManager::Builder builder;
};

struct PendingLoad {
    int buildIndex;
    TaskCompletionSource<void> completion;
};

/// The components one frame stage visits, in creation order: only those with work there (see
/// `SceneAccess::SyncStageLists`). Kept sorted by creation order; an entry removed while the stage
/// runs is emptied (its order stays, so the list stays sorted) and the holes go after the stage.
struct StageList {
    struct Entry {
        Component* component;
        std::uint64_t order;
    };
    std::vector<Entry> entries;
    std::size_t* cursor = nullptr;  // the running stage's position, while it runs
    bool hasHoles = false;
    int frame = -1;  // the frame in which the stage last ran (or runs)

    // Binary search for the first entry whose order is not below the wanted one. It relies on the
    // sort order, which emptied entries keep because their order stays in place.
    std::vector<Entry>::iterator Find(std::uint64_t order) {
        return std::lower_bound(entries.begin(), entries.end(), order,
                                [](const Entry& entry, std::uint64_t wanted) { return entry.order < wanted; });
    }
    // Example: with orders 3, 5, 8 and the stage on 5 (position 1), inserting 4 lands at 1 and
    // moves the cursor to 2, still on 5. Inserting 6 lands at 2, leaves the cursor alone and is
    // visited next.
    void Insert(Component* component, std::uint64_t order) {
        const auto at = Find(order);
        const auto index = static_cast<std::size_t>(at - entries.begin());
        entries.insert(at, Entry{component, order});
        // The running stage stays on the component it is visiting.
        if (cursor && index <= *cursor) ++*cursor;
    }
    // Erasing while the stage runs would shift later entries under the cursor and make it skip
    // one, so the entry is only emptied then. An order that is not on the list is ignored.
    void Remove(std::uint64_t order) {
        const auto at = Find(order);
        if (at == entries.end() || at->order != order) return;
        if (cursor) {
            at->component = nullptr;
            hasHoles = true;
        } else {
            entries.erase(at);
        }
    }
    void Compact() {
        if (cursor || !hasHoles) return;
        std::erase_if(entries, [](const Entry& entry) { return entry.component == nullptr; });
        hasHoles = false;
    }
    /// `visit(component)` for each entry made before the stage began, in order (entries added in
    /// the meantime are visited when they come after the current one), then `after(component)`
    /// when the visit left it on the list (a component deleted meanwhile is off it).
    template <typename Visit, typename After>
    void Run(std::uint64_t before, Visit&& visit, After&& after) {
        // The cursor points at this local, so Insert can move the loop's own position. The visits
        // must not throw: an escaping exception would leave the cursor aimed at a dead variable,
        // which is why the hooks run inside Guarded.
        std::size_t i = 0;
        frame = Time::FrameCount();
        cursor = &i;
        for (; i < entries.size(); ++i) {
            Component* component = entries[i].component;
            if (entries[i].order >= before) break;
            if (!component) continue;
            visit(component);
            // The entry is read again through i, because the visit may have shifted the list or
            // emptied this slot.
            if (entries[i].component == component) after(component);
        }
        cursor = nullptr;
        Compact();
    }
};

constexpr double kNever = std::numeric_limits<double>::infinity();

/// A component paused until a time or a frame with input (`Component::PauseUpdatesFor`...).
struct UpdateWake {
    Ref<Component> component;
    double at = kNever;
    bool realtime = false;
    bool onInput = false;
};

struct Registry {
    // The only owner of game objects. The raw pointers in roots, templates and the parent and
    // child links do not keep anything alive, so an object must be unlinked from them when it is
    // erased here.
    std::map<int, std::unique_ptr<GameObject>> owned;  // every object by identity (creation order)
    std::vector<GameObject*> roots;                     // scene roots in sibling order
    // Enabled components not started yet, and those whose type has an Update / a LateUpdate.
    StageList starting, updating, lateUpdating;
    // The paused components' wakes, with the earliest of each kind: the update stage only
    // compares the frame's times with these until one is due.
    std::vector<UpdateWake> wakes;
    double nextGameWake = kNever;
    double nextRealWake = kNever;
    bool wakeOnInput = false;
    // Off the late stage until a layout mark (cleared, keeping its capacity, when they wake).
    std::vector<Ref<Component>> layoutSleepers;
    std::uint64_t lastOrder = 0;  // of the newest scene component
    std::uint64_t lastLayoutStamp = 0;
    // While this is off, MarkLayoutDirty neither stamps objects nor wakes the sleepers.
    bool layoutMarks = true;
    std::vector<Ref<Object>> pendingDestroy;
    /// `Destroy(object, delay)`: the object and the game time at which it goes.
    std::vector<std::pair<Ref<Object>, double>> delayedDestroy;
    std::map<int, SceneInfo> scenes;
    int activeScene = -1;
    std::string activeSceneName;
    std::vector<PendingLoad> pendingLoads;
    // Template roots by path, not owned here. The transparent comparison lets a string_view be
    // looked up without building a string.
    std::map<std::string, GameObject*, std::less<>> templates;
};

// One registry for the whole program, built on first use, so calls made during static
// initialisation in other places find it ready.
Registry& Reg() {
    static Registry registry;
    return registry;
}

int g_lastInstanceId = 0;

std::string TypeName(const Component& component) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, so it is released with free; on failure the
    // pointer is null, free accepts that, and the mangled name is used instead.
    char* demangled = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : typeid(component).name();
    std::free(demangled);
    return result;
}

// Runs user hooks and builders. An exception is logged and stops here, so one failing component
// does not keep the others from their turn or leave a life-cycle step half done.
template <typename F>
void Guarded(F&& f) {
    try {
        f();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace

// Brings the three stage lists in line with the component's flags. Call it after changing any flag
// read here. The membership flags make repeated calls harmless and prevent double entries. A
// component with paused updates still sits on the starting list until Start has run, because
// pausing affects only the other two lists.
void SceneAccess::SyncStageLists(Component* component) {
    auto& reg = Reg();
    const bool live = component->m_enableState && !component->m_destroyed;
    const auto want = [&](StageList& list, bool& member, bool wanted) {
        if (member == wanted) return;
        member = wanted;
        if (wanted) {
            list.Insert(component, component->m_order);
        } else {
            list.Remove(component->m_order);
        }
    };
    want(reg.starting, component->m_inStartList, live && !component->m_started);
    want(reg.updating, component->m_inUpdateList, live && !component->m_noUpdate && !component->m_updatesPaused);
    want(reg.lateUpdating, component->m_inLateUpdateList,
         live && !component->m_noLateUpdate && !component->m_lateUpdatesPaused);
}

void SceneAccess::MarkLayoutDirty(GameObject& object) {
    auto& reg = Reg();
    if (!reg.layoutMarks) return;
    // The object and all its ancestors get the same new number, so comparing a stored stamp with a
    // parent's current one reveals a change anywhere below it. If the last stamp was 41, the whole
    // chain now reads 42 while siblings keep their older values.
    const std::uint64_t stamp = ++reg.lastLayoutStamp;
    for (GameObject* at = &object; at; at = at->m_parent) at->m_layoutStamp = stamp;
    // Putting a component back on a stage list is bookkeeping only: no hook runs meanwhile.
    for (const auto& ref : reg.layoutSleepers) {
        if (Component* component = ref.Get()) {
            component->m_lateUpdatesPaused = false;
            SyncStageLists(component);
        }
    }
    reg.layoutSleepers.clear();
}

// The early return keeps a component from being listed twice among the sleepers. The next
// MarkLayoutDirty on any object wakes it, not just a mark in its own tree.
void SceneAccess::PauseLateUpdatesUntilLayoutChanges(Component& component) {
    if (component.m_lateUpdatesPaused) return;
    component.m_lateUpdatesPaused = true;
    Reg().layoutSleepers.emplace_back(&component);
    SyncStageLists(&component);
}

void SceneAccess::MarkLayoutDirty(const Component& component) {
    if (component.m_gameObject) MarkLayoutDirty(*component.m_gameObject);
}

std::uint64_t SceneAccess::LayoutStamp(const GameObject& object) { return object.m_layoutStamp; }
std::uint64_t SceneAccess::LatestLayoutStamp() { return Reg().lastLayoutStamp; }
bool SceneAccess::LayoutMarksOn() { return Reg().layoutMarks; }
// Returns the previous setting, so a caller can switch marks off for a while and then put back
// what was there.
bool SceneAccess::SetLayoutMarks(bool on) { return std::exchange(Reg().layoutMarks, on); }

std::size_t SceneAccess::UpdateListSize() { return Reg().updating.entries.size(); }
std::size_t SceneAccess::LateUpdateListSize() { return Reg().lateUpdating.entries.size(); }

namespace {

// The list that holds the object among its siblings: the parent's children or the scene roots. It
// depends on the current parent, so fetch it before changing m_parent. A template root has no
// siblings and gets a shared list that stays empty, where searches and erases find nothing.
std::vector<GameObject*>& SiblingList(GameObject& object) {
    static std::vector<GameObject*> none;
    if (object.Parent()) return const_cast<std::vector<GameObject*>&>(object.Parent()->Children());
    return object.IsTemplate() ? none : Reg().roots;
}

// Lists parents before their children. The entries are Refs, because the hooks run while walking
// the result may delete objects further down the list.
void CollectPreorder(GameObject* object, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(object);
    for (GameObject* child : object->Children()) CollectPreorder(child, out);
}

}  // namespace

// Object ----------------------------------------------------------------------------------------------

Object::Object() : Object(std::string()) {}

// Identities start at 1 and only grow, which makes the registry's map iterate in creation order.
// The slot is shared, so it can outlive the object and report that it is gone.
Object::Object(std::string name)
    : m_slot(std::make_shared<detail::ObjectSlot>()), m_instanceId(++g_lastInstanceId), m_name(std::move(name)) {
    m_slot->object = this;
}

// Delegating to the name constructor gives the copy its own slot and identity. Sharing the slot
// would let the destruction of one object clear references to the other. A pending destroy request
// is not copied.
Object::Object(const Object& other) : Object(other.m_name) { m_hideFlags = other.m_hideFlags; }

Object::~Object() { m_slot->object = nullptr; }

// Only queues the object; FlushDestroyed deletes it later. The request flag makes a second call do
// nothing. A component already being torn down is ignored too, since that path sets m_destroyed
// without setting the request flag.
void Object::Destroy(Object* object) {
    if (!object || object->m_destroyRequested) return;
    if (auto* component = dynamic_cast<Component*>(object); component && component->m_destroyed) return;
    object->m_destroyRequested = true;
    Reg().pendingDestroy.emplace_back(object);
    // A layout leaves out what is going at once.
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        SceneAccess::MarkLayoutDirty(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        SceneAccess::MarkLayoutDirty(*component);
    }
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object || object->m_destroyRequested) return;
    // Written as a negated comparison so that NaN also takes this path, along with zero and
    // negative delays.
    if (!(delaySeconds > 0)) {
        Destroy(object);
        return;
    }
    // The request flag stays clear until the time comes, so the object behaves normally meanwhile.
    // At game time 10.0 a delay of 2.5 stores 12.5. Several delays may be queued for one object:
    // the earliest wins, and the later ones find it requested or gone.
    Reg().delayedDestroy.emplace_back(Ref<Object>(object), Time::TimeSinceStartAsDouble() + delaySeconds);
}

// Runs the hooks and deletes before returning, so pointers to the object or its components are
// dead afterwards. An object that is neither a GameObject nor a Component is left alone.
void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        SceneAccess::DestroyObjectNow(gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        SceneAccess::DestroyComponentNow(component);
    }
}

// A component stands for its game object. The flag is kept on the root alone, and
// IsKeptAcrossLoads reads it there for the whole tree.
void Object::DontDestroyOnLoad(Object* object) {
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) gameObject = &component->GetGameObject();
    if (!gameObject) return;
    if (gameObject->Parent()) {
        Log::WarningF("[Object] DontDestroyOnLoad only works for root objects ('{0}' has a parent)", gameObject->Name());
        return;
    }
    gameObject->m_keptAcrossLoads = true;
}

GameObject* Object::Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    return InstantiateTree(original, parent, map);
}

GameObject* SceneAccess::MakeObject(std::string name, GameObject* parent, bool isTemplate) {
    auto& reg = Reg();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = owned.get();
    // A child takes its kind from the parent; the isTemplate argument counts only for an object
    // without one. This keeps every tree wholly template or wholly scene, as SetParent also
    // demands.
    raw->m_isTemplate = parent ? parent->IsTemplate() : isTemplate;
    reg.owned.emplace(raw->InstanceId(), std::move(owned));
    if (parent) {
        raw->m_parent = parent;
        parent->m_children.push_back(raw);
        MarkLayoutDirty(*parent);
    } else if (!raw->m_isTemplate) {
        // Template roots stay off this list, which hides them from scene loads and from searches
        // that start at the roots.
        reg.roots.push_back(raw);
    }
    return raw;
}

// Attaches without running any hook, so the caller decides when to refresh. Orders are handed out
// once and grow steadily, which the stage lists need for sorting and for finding an entry.
// Components of templates get none, since they never enter a stage.
void SceneAccess::AddComponentQuietly(GameObject& object, std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_gameObject = &object;
    object.m_components.push_back(std::move(component));
    if (!object.IsTemplate()) raw->m_order = ++Reg().lastOrder;
}

GameObject* SceneAccess::CopyTree(const GameObject& source, GameObject* parent, std::string name, CloneMap& map,
                                  std::vector<Component*>& copies) {
    GameObject* copy = SceneAccess::MakeObject(std::move(name), parent, false);
    // The field is set directly, because SetActive would refresh the tree and could run hooks on a
    // half-built copy.
    copy->m_activeSelf = source.ActiveSelf();
    copy->SetTag(source.Tag());
    copy->m_layer = source.Layer();
    copy->GetTransform() = source.GetTransform();
    copy->SetHideFlags(source.GetHideFlags());
    // Every copied object and component is recorded against its source, so that references between
    // members of the tree can be redirected once the tree is complete.
    map.Add(&source, copy);
    for (const auto& component : source.m_components) {
        if (component->m_destroyed) continue;
        std::unique_ptr<Component> clone;
        try {
            clone = component->Clone();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        // A component that fails to clone is left out, and the rest of the tree is still copied.
        // References to it have no entry in the map and so keep pointing at the original.
        if (!clone) {
            Log::ErrorF("[Object] Instantiate: {0} on '{1}' cannot be copied", TypeName(*component), source.Name());
            continue;
        }
        map.Add(component.get(), clone.get());
        copies.push_back(clone.get());
        SceneAccess::AddComponentQuietly(*copy, std::move(clone));
    }
    for (const GameObject* child : source.Children()) CopyTree(*child, copy, child->Name(), map, copies);
    return copy;
}

GameObject* Object::InstantiateTree(const GameObject& original, GameObject* parent, CloneMap& map) {
    // A child added to a tree that is being destroyed would be deleted with it, so nothing is
    // made.
    if (parent && parent->m_destroying) return nullptr;
    std::vector<Component*> copies;
    CloneRemapped::Collect members;
    // The order matters from here: copy the whole tree, remap the members, call OnCloned, and only
    // then refresh. Awake therefore sees a complete tree with its inner references already
    // pointing at copies. Only the root is renamed: a copy of "Crate" becomes "Crate(Clone)" and
    // its children keep their names.
    GameObject* root = SceneAccess::CopyTree(original, parent, original.Name() + "(Clone)", map, copies);
    Ref<GameObject> rootRef(root);
    CloneRemapped::NotifyCopied(members, copies);
    members.RemapAll(map);
    for (Component* copy : copies) {
        Guarded([&] { copy->OnCloned(map); });
    }
    if (!root->IsTemplate()) SceneAccess::RefreshTree(root);
    // Read through the Ref, because the hooks run by the refresh may have deleted the new root;
    // the result is then null.
    return rootRef.Get();
}

// An object outside the copied tree has no entry and maps to itself, so links to shared objects
// survive copying. An object that was copied maps to its copy, or to null when that copy has since
// been deleted.
Object* CloneMap::Map(const Object* original) const {
    auto it = m_map.find(original);
    if (it == m_map.end()) return const_cast<Object*>(original);
    return it->second.Get();
}

// Component ---------------------------------------------------------------------------------------------

Component::Component(const Component& other)
    : Object(other),
      RoutineHost(other),
      m_enabled(other.m_enabled),
      m_noUpdate(other.m_noUpdate),
      m_noLateUpdate(other.m_noLateUpdate) {}

Component::~Component() = default;

namespace {

/// The earliest wakes again, after the list changed.
void RecountWakes(Registry& reg) {
    // Infinity stands for no wake of that kind, as no time ever reaches it. With game wakes at
    // 12.5 and 14.0 and one realtime wake at 30, the update stage compares against 12.5 and 30
    // only.
    reg.nextGameWake = kNever;
    reg.nextRealWake = kNever;
    reg.wakeOnInput = false;
    for (const UpdateWake& wake : reg.wakes) {
        if (wake.onInput) {
            reg.wakeOnInput = true;
        } else if (wake.realtime) {
            reg.nextRealWake = std::min(reg.nextRealWake, wake.at);
        } else {
            reg.nextGameWake = std::min(reg.nextGameWake, wake.at);
        }
    }
}

}  // namespace

void Component::SetUpdatesPaused(bool paused) {
    if (m_updatesPaused == paused) return;
    m_updatesPaused = paused;
    SceneAccess::SyncStageLists(this);
}

// Removes the timer or input wake without changing the paused state. The flag tells whether an
// entry exists and so spares the search for components without one.
void Component::DropUpdatesWake() {
    if (!m_updatesWake) return;
    m_updatesWake = false;
    auto& reg = Reg();
    std::erase_if(reg.wakes, [this](const UpdateWake& wake) { return wake.component.Get() == this; });
    RecountWakes(reg);
}

// Shared by the timed and input pauses. A component holds at most one wake, so the latest call
// decides: pausing for 5 seconds and then for 1 second wakes it after 1. The earliest times are
// recounted because the rewritten entry may have been the earliest.
void Component::PauseUntil(double at, bool realtime, bool onInput) {
    auto& reg = Reg();
    // A pause with a wake takes the place of the one before: its entry is rewritten.
    const auto held = m_updatesWake ? std::find_if(reg.wakes.begin(), reg.wakes.end(),
                                                   [this](const UpdateWake& wake) { return wake.component.Get() == this; })
                                    : reg.wakes.end();
    if (held != reg.wakes.end()) {
        held->at = at;
        held->realtime = realtime;
        held->onInput = onInput;
    } else {
        reg.wakes.push_back(UpdateWake{Ref<Component>(this), at, realtime, onInput});
    }
    m_updatesWake = true;
    RecountWakes(reg);
    SetUpdatesPaused(true);
}

// The old wake has to go first, or its timer would later end a pause meant to last until
// ResumeUpdates.
void Component::PauseUpdates() {
    DropUpdatesWake();
    SetUpdatesPaused(true);
}

void Component::ResumeUpdates() {
    DropUpdatesWake();
    SetUpdatesPaused(false);
}

void Component::PauseUpdatesFor(double seconds) { PauseUntil(Time::TimeSinceStartAsDouble() + seconds, false, false); }

void Component::PauseUpdatesForRealtime(double seconds) {
    PauseUntil(Time::UnscaledTimeAsDouble() + seconds, true, false);
}

// The infinite time means that only input can end this pause.
void Component::PauseUpdatesUntilInput() { PauseUntil(kNever, false, true); }

// Tells whether the update stage has already gone by this component's place in the current frame.
// With the stage on order 7, order 5 gives true, while 7 itself and 9 give false. Once the stage
// has finished the answer is true for any component, and before it begins it is false.
bool Component::UpdatePassedThisFrame() const {
    const StageList& updating = Reg().updating;
    if (updating.frame != Time::FrameCount()) return false;
    if (!updating.cursor) return true;
    const std::size_t at = *updating.cursor;
    return at < updating.entries.size() && updating.entries[at].order > m_order;
}

const std::string& Component::Name() const {
    // A reference is returned, so the empty name for an unattached component must outlive the
    // call.
    static const std::string empty;
    return m_gameObject ? m_gameObject->Name() : empty;
}

void Component::SetName(std::string name) {
    if (m_gameObject) m_gameObject->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // On a template or an unattached component only the flag changes; it takes effect when a copy
    // or the attached component is refreshed.
    if (m_gameObject && !m_gameObject->IsTemplate()) SceneAccess::RefreshComponent(this);
}

bool Component::CanStartRoutines(std::string& whyNot) const {
    if (m_gameObject && m_gameObject->ActiveInHierarchy() && !m_gameObject->IsTemplate() && !m_destroyed) return true;
    whyNot = "[Component] Routine couldn't be started because the game object '" + Name() + "' is inactive";
    return false;
}

// GameObject ------------------------------------------------------------------------------------------

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

// A parent that is being destroyed is dropped and the object becomes a scene root, unlike
// InstantiateTree, which gives up with null.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    if (parent && parent->m_destroying) parent = nullptr;
    return SceneAccess::MakeObject(std::move(name), parent, false);
}

// An index outside 0..31 is logged and the old layer stays. The overload taking a name reports an
// unknown name by returning false, without logging.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::ErrorF("[GameObject] layer {0} of '{1}' is out of range 0..31", layer, Name());
        return;
    }
    m_layer = layer;
}

bool GameObject::SetLayer(std::string_view layerName) {
    const int layer = LayerMask::NameToLayer(layerName);
    if (layer < 0) return false;
    m_layer = layer;
    return true;
}

// The m_destroying test lets one flag on the root of a doomed tree switch off everything beneath
// it; DestroyObjectNow relies on this to get OnDisable called throughout the tree.
bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* at = this; at; at = at->m_parent) {
        if (!at->m_activeSelf || at->m_destroying) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    SceneAccess::MarkLayoutDirty(*this);
    // Descendants are refreshed as well, because their state depends on this flag. Awake, OnEnable
    // or OnDisable may run before SetActive returns.
    if (!m_isTemplate) SceneAccess::RefreshTree(this);
}

bool GameObject::IsKeptAcrossLoads() const {
    const GameObject* root = this;
    while (root->m_parent) root = root->m_parent;
    return root->m_keptAcrossLoads;
}

GameObject& GameObject::Root() {
    GameObject* root = this;
    while (root->m_parent) root = root->m_parent;
    return *root;
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < m_children.size() ? m_children[index] : nullptr;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == m_parent) return;
    // A cycle would make every walk up the parents run forever, so it is refused before anything
    // is changed.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::ErrorF("[GameObject] cannot make '{0}' a child of itself or of its descendant", Name());
        return;
    }
    if (parent && parent->m_isTemplate != m_isTemplate) {
        Log::ErrorF("[GameObject] cannot mix template and scene objects ('{0}' under '{1}')", Name(), parent->Name());
        return;
    }
    if (m_destroying || (parent && parent->m_destroying)) return;
    // Read before unlinking, since the answer comes from the old root.
    const bool kept = IsKeptAcrossLoads();
    SceneAccess::MarkLayoutDirty(*this);  // the old parent's chain
    // This has to come before m_parent changes, because SiblingList looks up the list through the
    // current parent.
    std::erase(SiblingList(*this), this);
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        m_keptAcrossLoads = false;  // the new root decides
    } else {
        if (!m_isTemplate) Reg().roots.push_back(this);
        m_keptAcrossLoads = kept;  // a kept tree's part stays kept when it becomes a root
    }
    SceneAccess::MarkLayoutDirty(*this);  // the new one's
    // The new ancestors may differ in activity from the old ones, so moving under an inactive
    // parent disables the components here and moving out enables them.
    if (!m_isTemplate) SceneAccess::RefreshTree(this);
}

int GameObject::SiblingIndex() const {
    auto& list = SiblingList(const_cast<GameObject&>(*this));
    auto it = std::find(list.begin(), list.end(), this);
    // An object in no sibling list, such as a template root, reports 0.
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

// The index is the place after the move. With A, B, C, D, moving A to 2 first leaves B, C, D and
// then gives B, C, A, D. An index of 9 is clamped to 3, the end of the shortened list. Layout is
// marked only when the place really changed.
void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList(*this);
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    const auto from = it - list.begin();
    list.erase(it);
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, this);
    if (clamped != from) SceneAccess::MarkLayoutDirty(*this);
}

// The full size is one past the last valid place; SetSiblingIndex clamps it once the object has
// been taken out.
void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList(*this).size())); }

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* at = m_parent; at; at = at->m_parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

// Follows one child name per path part: "Arm/Hand" takes the first child named Arm, then its first
// child named Hand. A second Arm is not tried if the first has no Hand. Inactive children match
// too, and an empty path gives null rather than this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* child : at->m_children) {
            if (child->Name() == part) {
                next = child;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

std::vector<Component*> GameObject::AllComponents() const {
    std::vector<Component*> result;
    for (const auto& component : m_components) {
        if (!component->m_destroyed) result.push_back(component.get());
    }
    return result;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    SceneAccess::AddComponentQuietly(*this, std::move(component));
    // On an active object Awake and OnEnable run before this returns, while Start waits for the
    // update stage. The hooks may delete the component, so raw must not be used afterwards.
    if (!m_isTemplate) SceneAccess::RefreshComponent(raw);
}

// The owned map is ordered by identity, so the oldest active match wins: of objects 4 and 9 with
// the same tag, 4 is returned. Templates are skipped.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& [id, object] : Reg().owned) {
        if (!object->m_isTemplate && object->m_tag == tag && object->ActiveInHierarchy()) return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> result;
    for (const auto& [id, object] : Reg().owned) {
        if (!object->m_isTemplate && object->m_tag == tag && object->ActiveInHierarchy()) result.push_back(object.get());
    }
    return result;
}

// Life cycle -----------------------------------------------------------------------------------------------

bool SceneAccess::Eligible(const Component& component) {
    // Asked right before each hook, because Destroy leaves a component on its stage lists until
    // the flush; without this check it would still get Start or Update in the frame it was given
    // up.
    return component.m_enableState && !component.IsDestroyRequested() &&
           !component.m_gameObject->IsDestroyRequested();
}

// Moves one component to the state its object and flags call for, and is the one place that calls
// Awake, OnEnable and OnDisable. Each state flag is set before its hook runs, so a hook that leads
// back here does not run twice. Any hook may delete the component, hence the Ref checks after
// them.
void SceneAccess::RefreshComponent(Component* component) {
    Ref<Component> ref(component);
    GameObject& object = *component->m_gameObject;
    const bool active = object.ActiveInHierarchy() && !object.m_isTemplate && !component->m_destroyed;
    // Awake runs once, the first time the object is active, even when the component itself is
    // disabled. A component on an object that never becomes active is never awoken and so gets no
    // OnDestroy either.
    if (!component->m_awoken && active) {
        component->m_awoken = true;
        Guarded([&] { component->Awake(); });
        if (!ref) return;
    }
    // Activity is asked for again here, because Awake may have deactivated the object or destroyed
    // the component.
    const bool wantEnabled = component->m_awoken && active && component->m_enabled &&
                             component->m_gameObject->ActiveInHierarchy() && !component->m_destroyed;
    if (wantEnabled && !component->m_enableState) {
        component->m_enableState = true;
        SyncStageLists(component);
        MarkLayoutDirty(*component);
        Guarded([&] { component->OnEnable(); });
    } else if (!wantEnabled && component->m_enableState) {
        component->m_enableState = false;
        SyncStageLists(component);
        MarkLayoutDirty(*component);
        Guarded([&] { component->OnDisable(); });
    }
    if (!ref) return;
    // A deactivated or destroyed object takes its routines with it; a disabled component does not.
    if (ref && (!component->m_gameObject->ActiveInHierarchy() || component->m_destroyed)) component->StopAllRoutines();
}

// The components are listed first, because hooks may attach or remove some and so invalidate a
// walk over m_components itself. Those attached meanwhile are refreshed by AttachComponent.
void SceneAccess::RefreshObject(GameObject* object) {
    std::vector<Ref<Component>> components;
    for (const auto& component : object->m_components) components.emplace_back(component.get());
    for (const auto& componentRef : components) {
        if (Component* component = componentRef.Get()) RefreshComponent(component);
    }
}

void SceneAccess::RefreshTree(GameObject* root) {
    std::vector<Ref<GameObject>> objects;
    CollectPreorder(root, objects);
    for (const auto& objectRef : objects) {
        if (GameObject* object = objectRef.Get()) RefreshObject(object);
    }
}

void SceneAccess::DestroyComponentNow(Component* component) {
    if (component->m_destroyed) return;
    Ref<Component> ref(component);
    // Set first for two reasons: a nested call returns at once, and RefreshComponent now sees the
    // component as unwanted and disables it.
    component->m_destroyed = true;
    RefreshComponent(component);  // OnDisable
    if (!ref) return;
    component->StopAllRoutines();
    if (component->m_awoken) Guarded([&] { component->OnDestroy(); });
    if (!ref) return;
    SyncStageLists(component);  // off every list (it is marked destroyed)
    GameObject& object = *component->m_gameObject;
    // Searched for only now, since the hooks above may have changed the component list.
    auto it = std::find_if(object.m_components.begin(), object.m_components.end(),
                           [&](const auto& owned) { return owned.get() == component; });
    if (it != object.m_components.end()) object.m_components.erase(it);  // deletes the component
}

void SceneAccess::DestroyObjectNow(GameObject* object) {
    // A hook that destroys the same object again ends here, leaving the outer call to finish the
    // work.
    if (object->m_destroying) return;
    object->m_destroying = true;  // the whole tree now reads as inactive
    std::vector<Ref<GameObject>> objects;
    CollectPreorder(object, objects);
    // Disable everything first, then destroy, as the engine does.
    for (const auto& objectRef : objects) {
        if (GameObject* at = objectRef.Get()) RefreshObject(at);
    }
    for (const auto& objectRef : objects) {
        GameObject* at = objectRef.Get();
        if (!at) continue;
        // Second pass: every component in the tree has been disabled by now, and none is deleted
        // until all OnDestroy hooks have run. Marking each one first makes a Destroy call from its
        // own hook do nothing.
        std::vector<Ref<Component>> components;
        for (const auto& component : at->m_components) components.emplace_back(component.get());
        for (const auto& componentRef : components) {
            Component* component = componentRef.Get();
            if (!component || component->m_destroyed) continue;
            component->m_destroyed = true;
            component->StopAllRoutines();
            if (component->m_awoken) Guarded([&] { component->OnDestroy(); });
        }
    }
    auto& reg = Reg();
    // Unlink, then delete the tree as it stands now (hooks may have added children).
    std::erase(SiblingList(*object), object);
    object->m_parent = nullptr;
    // Drops any path that leads to this object, so Templates::Find cannot return a deleted root.
    // Unregister depends on this to remove its entry.
    for (auto it = reg.templates.begin(); it != reg.templates.end();) {
        it = it->second == object ? reg.templates.erase(it) : std::next(it);
    }
    objects.clear();
    CollectPreorder(object, objects);
    // Reverse preorder deletes children before their parents. The registry owns each object
    // separately, so each needs its own erase.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject* at = it->Get();
        if (!at) continue;
        for (const auto& component : at->m_components) {
            // Components attached by the hooks may have missed the passes above; marking and
            // syncing takes them off the stage lists before their memory goes.
            component->m_destroyed = true;
            SyncStageLists(component.get());
        }
        reg.owned.erase(at->InstanceId());  // deletes the object and its components
    }
}

void SceneAccess::FlushDestroyed() {
    auto& reg = Reg();
    // Destroy hooks may destroy more; those go in the same flush, within a bound of rounds.
    for (int round = 0; round < 16 && !reg.pendingDestroy.empty(); ++round) {
        // The queue is moved out so that hooks can append to it without disturbing the loop.
        // Whatever is still queued after 16 rounds waits for the next flush, so a chain of hooks
        // that keeps destroying new objects cannot hang the frame.
        auto pending = std::move(reg.pendingDestroy);
        reg.pendingDestroy.clear();
        for (const auto& ref : pending) {
            if (Object* object = ref.Get()) Object::DestroyImmediate(object);
        }
    }
}

void SceneAccess::RunUpdateStage() {
    auto& reg = Reg();
    if (!reg.wakes.empty()) {
        const double game = Time::TimeSinceStartAsDouble();
        const double real = Time::UnscaledTimeAsDouble();
        const bool input = reg.wakeOnInput && Input::ActiveThisFrame();
        if (game >= reg.nextGameWake || real >= reg.nextRealWake || input) {
            // Each due component goes back on the update list (bookkeeping only: no hook runs
            // meanwhile), and its entry goes with the entries of components deleted meanwhile.
            std::erase_if(reg.wakes, [&](const UpdateWake& wake) {
                Component* component = wake.component.Get();
                if (component == nullptr) return true;
                // An input wake looks only at this frame's input. A timed one compares its own
                // clock: a wake at 12.5 stays at 12.48 and is due at 12.51.
                if (!(wake.onInput ? input : (wake.realtime ? real : game) >= wake.at)) return false;
                // The flag must match the list, and this entry is about to be erased.
                // SetUpdatesPaused leaves reg.wakes alone, so it can be called during the erase.
                component->m_updatesWake = false;
                component->SetUpdatesPaused(false);
                return true;
            });
            RecountWakes(reg);
        }
    }
    // Components made during the stage wait for the next frame.
    const std::uint64_t before = reg.lastOrder + 1;
    const auto none = [](Component*) {};
    reg.starting.Run(
        before,
        [](Component* component) {
            if (component->m_started || !Eligible(*component)) return;
            // Set before Start, so the sync takes the component off the starting list and Start is
            // not repeated, even if it throws.
            component->m_started = true;
            SyncStageLists(component);
            Guarded([&] { component->Start(); });
        },
        none);
    reg.updating.Run(
        before,
        [](Component* component) {
            if (component->m_started && Eligible(*component)) Guarded([&] { component->Update(); });
        },
        // A type found to have no Update of its own leaves the list.
        [](Component* component) {
            if (component->m_noUpdate) SyncStageLists(component);
        });
}

void SceneAccess::RunLateUpdateStage() {
    auto& reg = Reg();
    reg.lateUpdating.Run(
        reg.lastOrder + 1,
        [](Component* component) {
            if (component->m_started && Eligible(*component)) Guarded([&] { component->LateUpdate(); });
        },
        [](Component* component) {
            if (component->m_noLateUpdate) SyncStageLists(component);
        });
}

void SceneAccess::RunEndOfFrame() {
    auto& delayed = Reg().delayedDestroy;
    if (!delayed.empty()) {
        const double now = Time::TimeSinceStartAsDouble();
        std::vector<Ref<Object>> due;
        // Entries whose object is already gone are dropped along with the due ones. Destroy only
        // queues the due objects, and the flush below deletes them in the same frame.
        std::erase_if(delayed, [&](const auto& entry) {
            if (!entry.first) return true;
            if (entry.second > now) return false;
            due.push_back(entry.first);
            return true;
        });
        for (const auto& object : due) Object::Destroy(object.Get());
    }
    FlushDestroyed();
    // Loads run after the flush, with the queue moved out first: a load requested while a scene is
    // being built waits for the next end of frame. They run in the order requested.
    auto loads = std::move(Reg().pendingLoads);
    Reg().pendingLoads.clear();
    for (auto& load : loads) {
        if (SceneManager::LoadScene(load.buildIndex)) {
            load.completion.TrySetResult();
        } else {
            // An unknown index reaches the waiting code as an exception through its task, where
            // the direct LoadScene call returns false.
            load.completion.TrySetException(std::make_exception_ptr(
                std::runtime_error("[SceneManager] no scene with build index " + std::to_string(load.buildIndex))));
        }
    }
}

void SceneAccess::DestroyEverything() {
    auto& reg = Reg();
    auto roots = reg.roots;
    for (GameObject* root : roots) {
        if (reg.owned.contains(root->InstanceId())) DestroyObjectNow(root);
    }
    FlushDestroyed();
    // Templates, then anything left (objects made by destroy hooks).
    while (!reg.owned.empty()) DestroyObjectNow(&reg.owned.begin()->second->Root());
    // Every object is gone by now, so what is left is bookkeeping. The identity, order and layout
    // stamp counters are not reset, so numbers from before are not handed out again.
    reg.pendingDestroy.clear();
    reg.delayedDestroy.clear();
    reg.templates.clear();
    reg.roots.clear();
    reg.starting = {};
    reg.updating = {};
    reg.lateUpdating = {};
    reg.wakes.clear();
    RecountWakes(reg);
    reg.layoutSleepers.clear();
    reg.scenes.clear();
    reg.activeScene = -1;
    reg.activeSceneName.clear();
    reg.pendingLoads.clear();
}

// SceneManager --------------------------------------------------------------------------------------------

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    // Registering an index again replaces its name and builder; objects already built from the old
    // one stay.
    Reg().scenes[buildIndex] = SceneInfo{std::move(name), std::move(builder)};
}

bool SceneManager::HasScene(int buildIndex) { return Reg().scenes.contains(buildIndex); }

bool SceneManager::LoadScene(int buildIndex) {
    auto& reg = Reg();
    auto it = reg.scenes.find(buildIndex);
    // Checked before anything is destroyed, so an unknown index leaves the current scene intact.
    if (it == reg.scenes.end()) {
        Log::ErrorF("[SceneManager] no scene with build index {0}", buildIndex);
        return false;
    }
    // Held as Refs, because destroying one root may run hooks that delete another.
    std::vector<Ref<GameObject>> roots(reg.roots.begin(), reg.roots.end());
    for (const auto& root : roots) {
        if (GameObject* object = root.Get(); object && !object->IsKeptAcrossLoads()) SceneAccess::DestroyObjectNow(object);
    }
    // Set before the builder runs, so code in it that asks for the active scene gets the new one.
    // If the builder throws, the exception is logged, the part already built stays and the result
    // is still true.
    reg.activeScene = buildIndex;
    reg.activeSceneName = it->second.name;
    const Builder builder = it->second.builder;  // the builder may register scenes
    if (builder) Guarded(builder);
    return true;
}

// Nothing is loaded here. RunEndOfFrame performs the load and completes the task once the builder
// has run.
Task<void> SceneManager::LoadSceneAsync(int buildIndex) {
    PendingLoad load{buildIndex, {}};
    auto task = load.completion.GetTask();
    Reg().pendingLoads.push_back(std::move(load));
    return task;
}

int SceneManager::ActiveSceneBuildIndex() { return Reg().activeScene; }
const std::string& SceneManager::ActiveSceneName() { return Reg().activeSceneName; }

// Returns a copy, so callers may create, move or destroy roots while walking it; pointers in the
// copy to destroyed roots are then stale.
std::vector<GameObject*> SceneManager::RootObjects() { return Reg().roots; }

std::size_t SceneManager::ObjectCount() {
    return static_cast<std::size_t>(std::count_if(Reg().owned.begin(), Reg().owned.end(),
                                                  [](const auto& entry) { return !entry.second->IsTemplate(); }));
}

// Forgets only the registrations and the active scene's index and name. Objects already in the
// scene stay.
void SceneManager::ClearScenes() {
    Reg().scenes.clear();
    Reg().activeScene = -1;
    Reg().activeSceneName.clear();
}

// Templates --------------------------------------------------------------------------------------------------

GameObject* Templates::Register(std::string path, const std::function<void(GameObject& root)>& build) {
    // An earlier template at the same path is destroyed first, so pointers to it end here; copies
    // made from it are separate objects and live on.
    Unregister(path);
    // The name is the last path part without its final extension: "Props/Crate.prefab" gives
    // "Crate" and "Crate.v2.prefab" gives "Crate.v2". A dot in first place is kept, so ".hidden"
    // is not cut down to nothing.
    std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    GameObject* root = SceneAccess::MakeObject(std::move(name), nullptr, true);
    Reg().templates[std::move(path)] = root;
    // The template is already registered at this point, so the builder can find it by path. If the
    // builder throws, the exception is logged and the partly built tree stays registered.
    if (build) Guarded([&] { build(*root); });
    // The built tree is the stored form of the template: components upgrade older records now.
    for (Component* component : root->GetComponentsInChildren<Component>(true)) {
        Guarded([&] { component->OnAfterLoad(); });
    }
    return root;
}

GameObject* Templates::Find(std::string_view path) {
    auto it = Reg().templates.find(path);
    return it == Reg().templates.end() ? nullptr : it->second;
}

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
    GameObject* original = Find(path);
    if (!original) {
        Log::ErrorF("[Templates] no template at {0}", path);
        return nullptr;
    }
    return Object::Instantiate(*original, parent);
}

// The map entry is removed inside DestroyObjectNow. Template components were never awoken, so no
// OnDisable or OnDestroy hook runs for them.
bool Templates::Unregister(std::string_view path) {
    GameObject* root = Find(path);
    if (!root) return false;
    SceneAccess::DestroyObjectNow(root);
    return true;
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> paths;
    paths.reserve(Reg().templates.size());
    for (const auto& entry : Reg().templates) paths.push_back(entry.first);
    return paths;
}

void Templates::Clear() {
    // The roots are gathered first, because each DestroyObjectNow erases from the map that would
    // otherwise be walked.
    std::vector<GameObject*> roots;
    for (const auto& [path, root] : Reg().templates) roots.push_back(root);
    for (GameObject* root : roots) SceneAccess::DestroyObjectNow(root);
    Reg().templates.clear();
}

// LayerMask --------------------------------------------------------------------------------------------------

namespace {
// Built once on first use. Slot 3 and slots 6 to 31 start without a name and can be filled through
// SetLayerName.
std::array<std::string, 32>& Layers() {
    static std::array<std::string, 32> layers = [] {
        std::array<std::string, 32> table;
        table[0] = "Default";
        table[1] = "TransparentFX";
        table[2] = "Ignore Raycast";
        table[4] = "Water";
        table[5] = "UI";
        return table;
    }();
    return layers;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& layers = Layers();
    // If two layers share a name, the lowest index is returned.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Layers()[static_cast<std::size_t>(layer)];
}

// An index outside 0..31 is silently ignored. Objects store the layer's number, so renaming a slot
// does not move them to another layer.
void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) return;
    Layers()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace Engine
