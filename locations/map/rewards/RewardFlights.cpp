/*
 * Sends reward objects flying from a window to their places and splashes where they land. The
 * constructor picks a layer that can outlive the window, and Launch moves each container onto it
 * before starting the flight. Launches share a list of awaited places, which limits the splashes
 * when several rewards head for the same spot.
 */
#include "locations/map/rewards/RewardFlights.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "server/items/ItemOrBonus.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/FlyRules.h"
#include "widgets/effects/RewardPlaces.h"

namespace Varko::Locations {

namespace {

using Framework::Inventory::TransformSpace;

bool Inside(const Engine::GameObject& object, const Engine::GameObject& root) {
    for (const Engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

}  // namespace

RewardFlights::RewardFlights(Engine::GameObject& owner, Engine::GameObject* flightLayer, Style flightStyle, float layerSeconds)
    : window(&owner), style(std::move(flightStyle)) {
    Engine::GameObject* chosen = flightLayer != nullptr ? flightLayer : &owner;
    Engine::GameObject* top = &owner;
    while (top->Parent() != nullptr) top = top->Parent();
    // The test is against the topmost ancestor, so a layer elsewhere in the window's tree is
    // replaced too, as is the owner itself when no layer was given. Flights are children of the
    // new object and end with it, so layerSeconds must cover the longest delay plus the flight.
    if (Inside(*chosen, *top)) {
        // A layer inside the window would end the flights with it.
        Engine::GameObject* lifted = Engine::GameObject::Create("RewardFlights");
        lifted->GetTransform().localPosition = TransformSpace::WorldPosition(*chosen);
        Engine::Object::Destroy(lifted, layerSeconds);
        chosen = lifted;
    }
    layer = chosen;
}

void RewardFlights::Launch(Engine::GameObject& container, const BrisenKovald::Server::ItemOrBonus& reward, float delay) {
    Engine::GameObject* top = layer.Get();
    if (top == nullptr) return;
    Engine::GameObject* place = Effects::RewardPlaces::GetPlaceForBonusOrNull(&reward);
    if (place == nullptr) place = window.Get();
    if (place == nullptr) return;
    const Engine::Ref<Engine::GameObject> placeRef(place);
    // A place is listed once however many rewards are under way to it. Three launched together
    // give one splash, at the first landing; a launch after that lists the place again.
    if (std::find(awaiting->begin(), awaiting->end(), placeRef) == awaiting->end()) awaiting->push_back(placeRef);

    FX::FlyRules::SetParentKeepingWorld(container, top);
    if (!style.trailTemplate.empty()) {
        if (Engine::GameObject* trail = Engine::Templates::Instantiate(style.trailTemplate, &container)) trail->SetAsFirstSibling();
    }
    FX::FlyRules::Flight flight;
    flight.to = TransformSpace::WorldPosition(*place);
    flight.seconds = style.seconds;
    flight.scaleTo = 0.3F;
    flight.bezierPower = style.bezierPower;
    flight.ease = style.ease;
    flight.shrinkSeconds = 0.1F;
    const Engine::Ref<Engine::GameObject> layerRef(top);
    // Captures the list and references instead of this, so a landing does not touch the
    // RewardFlights object.
    auto sequence = FX::FlyRules::Fly(container, flight, [waiting = awaiting, placeRef, layerRef, splash = style.splashTemplate] {
        const auto found = std::find(waiting->begin(), waiting->end(), placeRef);
        if (found == waiting->end()) return;
        waiting->erase(found);
        // The entry is already removed here, so a place that has vanished just gets no splash.
        Engine::GameObject* at = placeRef.Get();
        if (at != nullptr) FX::FlyRules::SplashAt(splash, layerRef.Get(), TransformSpace::WorldPosition(*at));
    });
    if (delay > 0) sequence->SetDelay(delay);
}

}  // namespace Varko::Locations
