/*
 * Keeps the client's view of the prize wheel and turns server messages into events for listeners.
 * The constructor hooks three sources: aspect callbacks for the item, the shared configuration for
 * the chain and notifications for the win. Requests such as Roll go the other way, through the
 * aspect, and are dropped while there is none. State is changed before the related event is
 * raised, so listeners can read it from the actor.
 */
#include "minigames/varkowheel/VarkoWheelActor.h"

#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "game/config.pb.h"
#include "server/items/Item.h"

namespace Varko::VarkoWheel {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemOrBonus;

VarkoWheelActor::VarkoWheelActor(::Varko::Client::ServerClient& client, Core::Timers& timers)
    : timers(timers), timeContext(client.TimeContext()) {
    client.RegisterActor<VarkoWheelAspect>(this);
    // Both handlers hold a plain pointer to this actor, so it has to outlive the client's last
    // call to them.
    client.RegisterSharedConfigHandler([this](const SharedConfig& config) { HandleShareConfig(config); });
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const ItemNotify& notify) { HandleNotification(type, notify); });
}

VarkoWheelActor::~VarkoWheelActor() = default;

bool VarkoWheelActor::IsValidRoulette() const {
    // Without an aspect the index is kNoIndex, which the lower bound rejects. With three
    // roulettes, 0 to 2 pass and 3 fails.
    const std::int32_t index = RouletteIndex();
    return index >= 0 && static_cast<std::size_t>(index) < roulettes.size();
}

const Client::Roulette* VarkoWheelActor::CurrentRoulette() const {
    // The pointer leads into the vector and is stale once the next shared configuration rebuilds
    // the chain.
    return IsValidRoulette() ? &roulettes[static_cast<std::size_t>(RouletteIndex())] : nullptr;
}

bool VarkoWheelActor::IsTimer() const { return aspect != nullptr && aspect->NextTimeMs() > 0; }

void VarkoWheelActor::Roll() {
    if (aspect != nullptr) aspect->Roll();
}

void VarkoWheelActor::AdWatched() {
    if (aspect != nullptr) aspect->AdWatched();
}

const Features::IShopLot* VarkoWheelActor::GetUpgradeLotOrNull(const Features::IShopCatalog* catalog) const {
    return aspect != nullptr ? aspect->GetUpgradeLotOrNull(catalog) : nullptr;
}

void VarkoWheelActor::HandleShareConfig(const SharedConfig& config) {
    roulettes.clear();
    for (const auto& roulette : config.varko_wheel()) {
        std::vector<ItemOrBonus> sectors;
        sectors.reserve(static_cast<std::size_t>(roulette.sector_size()));
        for (const auto& sector : roulette.sector()) sectors.push_back(ItemOrBonus::fromProto(&sector));
        roulettes.emplace_back(std::move(sectors));
    }
}

void VarkoWheelActor::HandleNotification(Enums::NotificationType type, const ItemNotify& notify) {
    if (type != Enums::NotificationType::VarkoWheel) return;
    currentWinSectorId = notify.arg1();
    currentReward = ItemOrBonus::Unpack(notify.item());
    Engine::Log::InfoF("VarkoWheel sector {0} => {1}", currentWinSectorId, currentReward.ToString());
    WinSectorChangedEvent.Invoke(*this);
}

void VarkoWheelActor::UpdateTimer(VarkoWheelAspect& wheel) {
    timers.Set(wheel.TimerId(), Varko::Client::GameTimer(wheel.NextTime(), timeContext));
}

void VarkoWheelActor::UpdateActivity(VarkoWheelAspect& wheel) {
    // isActive starts false, so a wheel created enabled raises the event and one created disabled
    // does not.
    if (wheel.Active() == isActive) return;
    isActive = wheel.Active();
    ActivityChangeEvent.Invoke(*this);
}

void VarkoWheelActor::OnCreate(VarkoWheelAspect* created) {
    aspect = created;
    UpdateTimer(*created);
    UpdateActivity(*created);
    CreateAspectEvent.Invoke(*this);
}

void VarkoWheelActor::OnUpdate(VarkoWheelAspect* updated) {
    UpdateTimer(*updated);
    UpdateActivity(*updated);
    UpdateEvent.Invoke(*this);
}

void VarkoWheelActor::OnRemove(VarkoWheelAspect* removed) {
    timers.Unset(removed->TimerId());
    if (isActive) {
        isActive = false;
        ActivityChangeEvent.Invoke(*this);
    }
    // The pointer is still set during the activity event above, yet IsActive() already answers
    // false. The comparison keeps the removal of an older aspect from clearing a newer one.
    if (aspect == removed) aspect = nullptr;
    DestroyAspectEvent.Invoke(*this);
}

}  // namespace Varko::VarkoWheel
