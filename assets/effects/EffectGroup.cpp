/*
 * Collects references to a subtree's sprites and particle systems and switches them together.
 * OnEnable fills the lists from the group's own object, while Add and Remove edit them by the
 * subtree passed in. Switch passes over references that answer null.
 */
#include "assets/effects/EffectGroup.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Varko::Util {
namespace {

template <typename T>
void RemoveLast(std::vector<Engine::Ref<T>>& list, const T* item) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->Get() == item) {
            // A reverse iterator's base() lies one element after the one it refers to, so the
            // iterator is advanced first. For a match at index 2, it.base() is index 3 and
            // std::next(it).base() is index 2, the element to erase. The erase invalidates the
            // iterators, so the loop must end here.
            list.erase(std::next(it).base());
            return;
        }
    }
}

}  // namespace

void EffectGroup::OnEnable() {
    // Members added before the first enable keep the own subtree from being collected.
    if (sprites.empty() && particleSystems.empty()) Add(&GetGameObject());
}

bool EffectGroup::Add(Engine::GameObject* object) {
    if (!object) return false;
    AddSprites(*object);
    AddParticleSystems(*object);
    return true;
}

bool EffectGroup::Remove(Engine::GameObject* object) {
    if (!object) return false;
    RemoveSprites(*object);
    RemoveParticleSystems(*object);
    return true;
}

void EffectGroup::AddSprites(Engine::GameObject& object) {
    for (auto* sprite : object.GetComponentsInChildren<Engine::SpriteRenderer>(true)) sprites.emplace_back(sprite);
}

void EffectGroup::AddParticleSystems(Engine::GameObject& object) {
    for (auto* system : object.GetComponentsInChildren<Engine::ParticleSystem>(true)) particleSystems.emplace_back(system);
}

void EffectGroup::RemoveSprites(Engine::GameObject& object) {
    for (auto* sprite : object.GetComponentsInChildren<Engine::SpriteRenderer>(true)) RemoveLast(sprites, sprite);
}

void EffectGroup::RemoveParticleSystems(Engine::GameObject& object) {
    for (auto* system : object.GetComponentsInChildren<Engine::ParticleSystem>(true)) RemoveLast(particleSystems, system);
}

void EffectGroup::TurnOffEffects() { Switch(false); }

void EffectGroup::TurnOnEffects() { Switch(true); }

void EffectGroup::Switch(bool on) {
    for (const auto& ref : sprites) {
        if (auto* sprite = ref.Get()) sprite->SetEnabled(on);
    }
    for (const auto& ref : particleSystems) {
        auto* system = ref.Get();
        if (!system) continue;
        system->Emission().enabled = on;
        if (auto* renderer = system->GetRenderer()) renderer->SetEnabled(on);
    }
}

}  // namespace Varko::Util
