/*
 * Finds which colliders lie in which trigger areas and reports the changes to listeners. Colliders
 * enter and leave a shared list, and Step compares the pairs overlapping now with those stored by
 * the previous step. Pairs that vanished are reported as exits before new ones are reported as
 * entries. Unregister ends a collider's contacts at once, without waiting for a step.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

struct State {
    std::vector<BoxCollider2D*> colliders;
    /// (trigger, other) pairs that overlapped at the last step.
    std::set<std::pair<BoxCollider2D*, BoxCollider2D*>> contacts;
};

State& Physics() {
    static State state;
    return state;
}

void Notify(BoxCollider2D& trigger, BoxCollider2D& other, bool enter) {
    // The components are collected first, because a listener may add or remove components while it
    // runs. The cast gives null for a component that does not listen.
    std::vector<Ref<Component>> listeners;
    for (Component* component : trigger.GetGameObject().GetComponents<Component>()) listeners.emplace_back(component);
    for (const auto& ref : listeners) {
        auto* listener = dynamic_cast<ITriggerListener2D*>(ref.Get());
        if (listener == nullptr) continue;
        if (enter) {
            listener->OnTriggerEnter2D(other);
        } else {
            listener->OnTriggerExit2D(other);
        }
    }
}

}  // namespace

void Physics2D::Register(BoxCollider2D& collider) {
    auto& colliders = Physics().colliders;
    if (std::find(colliders.begin(), colliders.end(), &collider) == colliders.end()) colliders.push_back(&collider);
}

void Physics2D::Unregister(BoxCollider2D& collider) {
    State& state = Physics();
    std::erase(state.colliders, &collider);
    // A collider that leaves the step ends its contacts; the trigger that still lives hears it.
    std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> ended;
    // Matching pairs are copied out because Notify runs listeners that can change the contact set.
    // Each pair is erased before its exit is sent, so a nested call does not report it again.
    for (const auto& contact : state.contacts) {
        if (contact.first == &collider || contact.second == &collider) ended.push_back(contact);
    }
    for (const auto& contact : ended) {
        state.contacts.erase(contact);
        if (contact.first != &collider) Notify(*contact.first, *contact.second, false);
    }
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    for (BoxCollider2D* collider : Physics().colliders) {
        const int layer = collider->GetGameObject().Layer();
        // Bit n of the mask admits layer n: mask 5 admits layers 0 and 2, and the default -1
        // admits all.
        if ((static_cast<unsigned>(layerMask) & (1U << static_cast<unsigned>(layer))) == 0) continue;
        if (collider->ContainsPoint(point)) return collider;
    }
    return nullptr;
}

void Physics2D::Step() {
    State& state = Physics();
    const std::vector<BoxCollider2D*> colliders = state.colliders;
    std::set<std::pair<BoxCollider2D*, BoxCollider2D*>> now;
    for (BoxCollider2D* trigger : colliders) {
        if (!trigger->isTrigger) continue;
        for (BoxCollider2D* other : colliders) {
            if (other == trigger || other->isTrigger || !other->Simulated()) continue;
            if (trigger->Overlaps(*other)) now.emplace(trigger, other);
        }
    }
    // The new set is stored before listeners run, so an Unregister call from a callback works on
    // current contacts while both loops walk local copies.
    const auto before = state.contacts;
    state.contacts = now;
    for (const auto& contact : before) {
        if (!now.contains(contact)) Notify(*contact.first, *contact.second, false);
    }
    for (const auto& contact : now) {
        if (!before.contains(contact)) Notify(*contact.first, *contact.second, true);
    }
}

void Physics2D::Reset() { Physics() = State{}; }

}  // namespace Engine
