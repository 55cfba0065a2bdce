/*
 * Refills the slots with random decorations on each enable and then spreads their animators evenly
 * over one cycle from a random start. A picked decoration leaves a local pool, so one entry is not
 * used twice in a pass.
 */
#include "locations/map/CarouselEffect.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace Varko::Locations {

void CarouselEffect::OnCloned(const Engine::CloneMap& map) {
    for (auto& anim : anims) anim = map.Map(anim);
    for (auto& object : objectsToUse) object = map.Map(object);
}

void CarouselEffect::OnEnable() {
    if (!objectsToUse.empty()) {
        std::vector<Engine::Ref<Engine::GameObject>> pool = objectsToUse;
        for (auto& slot : anims) {
            if (pool.empty()) break;
            const auto r = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
            Engine::Animator* anim = slot.Get();
            Engine::GameObject* decoration = pool[r].Get();
            // An empty slot or entry is passed over before the erase, so the entry stays in the
            // pool.
            if (decoration == nullptr || anim == nullptr) continue;
            Engine::GameObject& parent = anim->GetGameObject();
            Engine::Object::Instantiate(*decoration, &parent)->SetActive(true);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(r));
            if (parent.ChildCount() > 1) Engine::Object::Destroy(parent.Child(0));
        }
    }
    const float base = Engine::Random::Value();
    const auto count = static_cast<float>(anims.size());
    for (std::size_t i = 0; i < anims.size(); ++i) {
        Engine::Animator* anim = anims[i].Get();
        if (anim == nullptr) continue;
        // Keeps the fraction alone: with base 0.7 and four slots, slot 2 gets 1.2, which becomes
        // 0.2.
        const float value = base + static_cast<float>(i) / count;
        anim->SetFloat("offset", value - std::floor(value));
    }
}

}  // namespace Varko::Locations
