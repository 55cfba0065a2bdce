/*
 * Tracks the live box aspects, their regeneration timers and the reward table of each box type,
 * and passes changes on as events. The client drives it through the handlers registered in the
 * constructor: aspects enter entries in OnCreate, set their timer in OnUpdate and leave in
 * OnRemove. Shared configuration fills rewardTables, and an opening notification is matched to an
 * entry by item id.
 */
#include "minigames/varkobox/VarkoBoxController.h"

#include <algorithm>
#include <limits>
#include <set>

#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "game/config.pb.h"
#include "server/items/Item.h"
#include "server/protocol/NotificationReaders.h"
#include "server/protocol/SharedConfigReaders.h"

namespace Varko::VarkoBox {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemOrBonus;

VarkoBoxController::VarkoBoxController(Client::ServerClient& client, Core::Timers& timers)
    : timers(timers), timeContext(client.TimeContext()) {
    client.RegisterActor<VarkoBoxAspect>(this);
    // This handler and the next capture this, so the controller has to stay alive for as long as
    // the client can call them.
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const ItemNotify& notify) { HandleNotification(type, notify); });
    client.RegisterSharedConfigHandler([this](const SharedConfig& config) { HandleSharedConfig(config); });
}

VarkoBoxController::~VarkoBoxController() = default;

void VarkoBoxController::Reset() {
    // The loop runs over a copy, so a listener that changes entries cannot invalidate the
    // iteration. The list itself is cleared only after the events.
    const std::vector<VarkoBoxAspect*> going = entries;
    for (VarkoBoxAspect* entry : going) EvRemoved.Invoke(*entry);
    entries.clear();
    rewardTables.clear();
}

std::int32_t VarkoBoxController::AvailableBoxCount() const {
    // The counts are the server's: their sum saturates rather than wrapping.
    std::int64_t sum = 0;
    for (const VarkoBoxAspect* entry : entries) sum += entry->Num();
    // Two kinds with 2000000000 boxes each add up to 4000000000 in 64 bits, and 2147483647 is
    // returned.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The first entry with this style wins, in order of creation; null when none has it.
VarkoBoxAspect* VarkoBoxController::GetEntry(std::string_view style) const {
    for (VarkoBoxAspect* entry : entries) {
        if (entry->Style() == style) return entry;
    }
    return nullptr;
}

const VarkoBoxController::RewardTable* VarkoBoxController::GetRewards(std::int32_t typeId) const {
    const auto found = rewardTables.find(typeId);
    // The pointer leads into rewardTables, so it must not be used after Reset, and a later
    // configuration can change the table behind it.
    return found != rewardTables.end() ? &found->second : nullptr;
}

void VarkoBoxController::MarkAsSeen() { EvNotificationUpdated.Invoke(); }

void VarkoBoxController::HandleSharedConfig(const SharedConfig& config) {
    // A later configuration replaces a kind's table; a kind repeated inside one configuration
    // keeps its last table, as a later configuration would.
    std::set<std::int32_t> seen;
    for (const auto& box : config.varko_boxes()) {
        if (!seen.insert(box.type_id()).second) {
            Engine::Log::WarningF("[VarkoBoxController][HandleSharedConfig] Box type {0} is listed again; the later table is used",
                                  box.type_id());
        }
        // Weights summing to 0 give chances of 0 (the reader warns), never a division by zero.
        const std::vector<double> chances = BrisenKovald::Protocol::SharedConfigReaders::BoxChances(box);
        RewardTable table;
        table.reserve(static_cast<std::size_t>(box.rewards_size()));
        for (int i = 0; i < box.rewards_size(); ++i) {
            // The chance at index i belongs to the reward at index i, so both must be read in the
            // same order.
            table.push_back({ItemOrBonus::fromProto(&box.rewards(i).unit()), chances[static_cast<std::size_t>(i)]});
        }
        // Only the listed types are assigned; a type absent from this configuration keeps the
        // table it had.
        rewardTables[box.type_id()] = std::move(table);
    }
}

void VarkoBoxController::HandleNotification(Enums::NotificationType type, const ItemNotify& notify) {
    if (type != Enums::NotificationType::VarkoBoxOpened) return;
    const auto opened = BrisenKovald::Protocol::Notifications::VarkoBoxOpenedNotify::Read(notify);
    const ItemOrBonus reward = ItemOrBonus::Unpack(opened.reward);
    VarkoBoxAspect* box = nullptr;
    for (VarkoBoxAspect* entry : entries) {
        if (entry->Item().Id() == opened.boxItemId) {
            box = entry;
            break;
        }
    }
    // An unknown id is logged but does not stop the event, so listeners of EvOpened must accept a
    // null box and can still show the reward.
    if (box == nullptr) {
        Engine::Log::ErrorF("[VarkoBoxController][HandleNotification] Handling VarkoBoxOpened. Unknown item id {0}",
                            opened.boxItemId);
    }
    EvOpened.Invoke(box, reward);
}

void VarkoBoxController::OnCreate(VarkoBoxAspect* aspect) {
    ActorBase::OnCreate(aspect);
    entries.push_back(aspect);
}

void VarkoBoxController::OnUpdate(VarkoBoxAspect* aspect) {
    ActorBase::OnUpdate(aspect);
    // Set again at every update, because the item's "timeTo" and "duration" may have changed with
    // it.
    timers.Set(aspect->TimerId(), Client::GameTimer(aspect->RegenerationTime(), timeContext));
    const std::int32_t count = AvailableBoxCount();
    // The total is compared, not the single kind: when one kind goes from 2 to 3 beside another
    // with 3, the total goes from 5 to 6 and the event fires. An update that changes only the
    // regeneration does not fire it.
    if (count != prevCount) EvNotificationUpdated.Invoke();
    prevCount = count;
    // Whole seconds for the log: 90500 ms gives 90, and a timer that is not held gives 0.
    const std::int64_t rest = timers.Contains(aspect->TimerId()) ? timers.GetTimeRestMs(aspect->TimerId()) / 1000 : 0;
    Engine::Log::InfoF("[VarkoBoxController] [OnUpdate] '{0}' Num={1} {2} in {3} s, {4} boxes in all", aspect->Style(),
                       aspect->Num(), aspect->TimerId(), rest, count);
    EvUpdated.Invoke(*aspect);
}

void VarkoBoxController::OnRemove(VarkoBoxAspect* aspect) {
    ActorBase::OnRemove(aspect);
    // Raised before the erase, so listeners still find the aspect through GetEntry and
    // AvailableBoxCount still includes it.
    EvRemoved.Invoke(*aspect);
    std::erase(entries, aspect);
    timers.Unset(aspect->TimerId());
}

}  // namespace Varko::VarkoBox
