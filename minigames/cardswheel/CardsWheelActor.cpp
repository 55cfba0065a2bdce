/*
 * Links the server's cards-wheel item with the window. The aspect pointer answers queries and
 * passes on spin and advert requests, while wheel notifications become win events. An item update
 * replaces the roulette before the update event is raised, so listeners read the new one.
 */
#include "minigames/cardswheel/CardsWheelActor.h"

#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "engine/Log.h"

namespace Varko::CardsWheel {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;

CardsWheelActor::CardsWheelActor(Client::ServerClient& client, Core::Timers& /*timers*/) {
    client.RegisterActor<CardsWheelAspect>(this);
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const ItemNotify& notify) { HandleNotification(type, notify); });
}

CardsWheelActor::~CardsWheelActor() = default;

const std::vector<ItemOrBonus>* CardsWheelActor::Sectors() const { return aspect != nullptr ? &aspect->Sectors() : nullptr; }

ItemUnit CardsWheelActor::Cost() const { return aspect != nullptr ? aspect->RollCost() : ItemUnit::EMPTY; }

void CardsWheelActor::Roll() {
    if (aspect != nullptr) aspect->Roll();
}

void CardsWheelActor::AdWatched() {
    if (aspect != nullptr) aspect->AdWatched();
}

void CardsWheelActor::HandleNotification(Enums::NotificationType type, const ItemNotify& notify) {
    // Other notification types are dropped before their arguments are read as a sector and a
    // reward.
    if (type != Enums::NotificationType::CardsWheel) return;
    const std::int32_t sector = notify.arg1();
    const ItemOrBonus reward = ItemOrBonus::Unpack(notify.item());
    Engine::Log::InfoF("CardsWheel sector {0} => {1}", sector, reward.ToString());
    WinSectorChangedEvent.Invoke(sector, reward);
}

void CardsWheelActor::OnCreate(CardsWheelAspect* created) { aspect = created; }

void CardsWheelActor::OnUpdate(CardsWheelAspect* updated) {
    // The previous roulette is destroyed here, so a pointer from GetRoulette must not be kept
    // across an update.
    roulette = std::make_unique<Roulette>(updated->RollCost(), updated->Sectors());
    UpdateEvent.Invoke();
}

void CardsWheelActor::OnRemove(CardsWheelAspect* removed) {
    // Removing an aspect other than the current one leaves the pointer alone.
    if (aspect == removed) aspect = nullptr;
}

}  // namespace Varko::CardsWheel
