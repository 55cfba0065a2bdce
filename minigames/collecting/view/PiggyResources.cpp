/*
 * Launches flying icons one after another and reuses their objects through a pool.
 * `StartFlyingResources` runs `Emission`, which calls `StartFlyingResource` for each entry; that
 * method takes an object from the pool or clones the sample. When a flight stops, its object
 * returns to the pool and the caller's callback runs.
 */
#include "minigames/collecting/view/PiggyResources.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "minigames/collecting/view/CollectEffects.h"
#include "minigames/collecting/view/FlyingResource.h"

namespace Varko::Collecting::View {

using BrisenKovald::Server::ItemOrBonus;

PiggyResources::PiggyResources(const PiggyResources& other)
    : GameBehaviour(other), flyingResourceSample(other.flyingResourceSample), emissionPeriod(other.emissionPeriod) {}

void PiggyResources::OnCloned(const Engine::CloneMap& map) { flyingResourceSample = map.Map(flyingResourceSample); }

bool PiggyResources::StartFlyingResources(const std::vector<ItemOrBonus>& content, FlyingResourceType flyingResourceType,
                                          std::function<void()> allFlyingResourcesStarted) {
    // A release asked for while another runs is refused, and its callback is never called.
    if (isPlaying) return false;
    // Set before the routine starts, so a caller polling straight afterwards already sees the
    // release as running.
    isPlaying = true;
    StartRoutine(Emission(content, flyingResourceType, std::move(allFlyingResourcesStarted)));
    return true;
}

// The content is taken by value because the routine outlives the call, and the caller's vector may
// change meanwhile.
Engine::Routine PiggyResources::Emission(std::vector<ItemOrBonus> content, FlyingResourceType type, std::function<void()> allStarted) {
    auto inFlight = std::make_shared<int>(0);
    for (const ItemOrBonus& entry : content) {
        if (!StartFlyingResource(&entry, type, [inFlight] { --*inFlight; })) continue;
        CollectEffects::Sound("CollectResFly");
        co_await Engine::WaitForSeconds(emissionPeriod);
        // Counted after the pause, so a flight shorter than `emissionPeriod` takes the counter
        // from 0 to -1 and back to 0. That is harmless, as the counter is read only once all
        // launches are counted.
        ++*inFlight;
    }
    if (allStarted) allStarted();
    while (*inFlight > 0) co_await Engine::NextFrame();
    isPlaying = false;
}

bool PiggyResources::StartFlyingResource(const ItemOrBonus* itemOrBonus, FlyingResourceType flyingResourceType,
                                         std::function<void()> callback) {
    FlyingResource* flying = nullptr;
    // Pooled references may have lost their objects; those are dropped until a live one turns up.
    while (flying == nullptr && !flyingResourcePool.empty()) {
        flying = flyingResourcePool.back().Get();
        flyingResourcePool.pop_back();
    }
    if (flying == nullptr && flyingResourceSample.Get() != nullptr) {
        flying = Engine::Object::Instantiate(*flyingResourceSample.Get(), &GetGameObject());
    }
    if (flying == nullptr) return false;
    // Activated before `Fly`, which refuses an animator that is not active and enabled.
    flying->GetGameObject().SetActive(true);
    if (!flying->Fly(itemOrBonus, flyingResourceType) || !flying->Flying()) {
        // An object that cannot fly stays idle in the pool.
        flying->GetGameObject().SetActive(false);
        flyingResourcePool.emplace_back(flying);
        return false;
    }
    // Two handlers, each held once: the object goes back to the pool, then the caller hears it.
    const Engine::Ref<PiggyResources> self(this);
    const void* key = this;
    flying->FlyStopEvent.Subscribe(key, [self, key](FlyingResource& stopped) {
        stopped.FlyStopEvent.Unsubscribe(key);
        stopped.GetGameObject().SetActive(false);
        if (PiggyResources* emitter = self.Get()) emitter->flyingResourcePool.emplace_back(&stopped);
    });
    // The token gives the callback a key distinct from the pool's, and the handler's own copy
    // keeps that address from being reused while it is subscribed.
    auto token = std::make_shared<int>(0);
    flying->FlyStopEvent.Subscribe(token.get(), [token, callback = std::move(callback)](FlyingResource& stopped) {
        stopped.FlyStopEvent.Unsubscribe(token.get());
        if (callback) callback();
    });
    return true;
}

}  // namespace Varko::Collecting::View
