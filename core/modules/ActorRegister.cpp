/*
 * Keeps one observer list per interface type and changes it by walking an observer's declared
 * pairs, so registering and unregistering must see the same declarations. Lookups hand out a copy
 * of the list, which lets a broadcast go on while observers come and go.
 */
#include "core/modules/ActorRegister.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "core/modules/TypeName.h"
#include "engine/Format.h"

namespace Varko::Framework {
namespace {

std::string Describe(const IActor* actor) {
    return TypeName(std::type_index(typeid(*actor)));
}

}  // namespace

std::vector<IActor*> ActorRegister::Actors(std::type_index type) {
    if (type == std::type_index(typeid(IActor))) {
        throw std::invalid_argument("Actor type cannot be IActor itself");
    }
    const auto it = actors.find(type);
    return it != actors.end() ? it->second : std::vector<IActor*>{};
}

void ActorRegister::RegisterActors(IActorImpl& observer) {
    for (const auto& [type, actor] : observer.ActorDecl()) {
        std::vector<IActor*>& list = actors[type];
        // The same actor may stand under several types; only a repeat within one type's list is
        // refused.
        if (std::find(list.begin(), list.end(), actor) != list.end()) {
            throw std::logic_error(Engine::Format("Actor {0} {1} already registered", TypeName(type), Describe(actor)));
        }
        list.push_back(actor);
    }
}

void ActorRegister::UnregisterActors(IActorImpl& observer) {
    for (const auto& [type, actor] : observer.ActorDecl()) {
        const auto it = actors.find(type);
        const auto at = it != actors.end() ? std::find(it->second.begin(), it->second.end(), actor)
                                           : std::vector<IActor*>::iterator{};
        // The map test must come first: for an unknown type `at` belongs to no list and must not
        // be compared.
        if (it == actors.end() || at == it->second.end()) {
            throw std::logic_error(Engine::Format("Actor {0} {1} not registered", TypeName(type), Describe(actor)));
        }
        it->second.erase(at);
    }
}

}  // namespace Varko::Framework
