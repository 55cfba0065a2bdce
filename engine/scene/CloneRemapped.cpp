#include "engine/scene/CloneRemapped.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace Engine {

namespace {
// Main thread only, as the scene; thread-local so that a stray copy on another thread never joins.
thread_local CloneRemapped::Collect* t_collecting = nullptr;
thread_local CloneRemapped::CopyObserver t_observer = nullptr;
thread_local void* t_observerContext = nullptr;
}  // namespace

void CloneRemapped::ObserveCopies(CopyObserver observer, void* context) {
    t_observer = observer;
    t_observerContext = context;
}

void CloneRemapped::NotifyCopied(const Collect& collect, const std::vector<Component*>& copies) {
    if (t_observer != nullptr) t_observer(collect.m_members, copies, t_observerContext);
}

CloneRemapped::Collect::Collect() : m_outer(t_collecting) { t_collecting = this; }

CloneRemapped::Collect::~Collect() {
    if (t_collecting == this) t_collecting = m_outer;
}

void CloneRemapped::Collect::RemapAll(const CloneMap& map) {
    // Stop collecting first: a member a remap constructs is no copy of the tree.
    if (t_collecting == this) t_collecting = m_outer;
    const std::vector<CloneRemapped*> members = std::move(m_members);
    m_members.clear();
    for (CloneRemapped* member : members) member->Remap(map);
}

CloneRemapped::~CloneRemapped() {
    for (Collect* scope = t_collecting; scope != nullptr; scope = scope->m_outer) {
        auto& members = scope->m_members;
        if (const auto it = std::find(members.rbegin(), members.rend(), this); it != members.rend()) {
            members.erase(std::next(it).base());
            return;
        }
    }
}

void CloneRemapped::Join() {
    if (t_collecting != nullptr) t_collecting->m_members.push_back(this);
}

Ref<Object> CloneRemapped::Mapped(const CloneMap& map, const Ref<Object>& target) { return map.Map(target); }

}  // namespace Engine
