/*
 * Keeps the event item between requests and moves its score through two steps. Follow reads the
 * reels from a reply that already holds the slot machine's result, adds the points and sets the
 * item's bit once the total is reached. Answer pays only while that bit is set, then takes one
 * level's total off the score. Both put a copy of the changed item into the reply.
 */
#include "tools/devserver/DevPersonalEvent.h"

#include <algorithm>

#include "engine/Log.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevBandit.h"
#include "tools/devserver/DevChallenges.h"
#include "tools/devserver/DevRecords.h"
#include "tools/devserver/DevWallet.h"

namespace Varko::DevServer {

namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;

namespace {

// Returns the first value with this id, or 0 when there is none, so a missing entry looks the same
// as a zero.
std::int32_t NamedNum(const MsgItems::Item& item, const char* id) {
    for (const auto& value : item.num()) {
        if (value.id() == id) return value.value();
    }
    return 0;
}

}  // namespace

// The wallet is held by reference and has to outlive this object.
DevPersonalEvent::DevPersonalEvent(Item eventItem, std::int32_t extra, std::int64_t extraEnds, DevWallet& held)
    : event(std::move(eventItem)), extraPrize(extra), extraEndsMs(extraEnds), wallet(held) {}

bool DevPersonalEvent::Answer(const ApplyAction& action, ItemList& reply) {
    if (action.item() != DevChallenges::PersonalEventItemId || action.choice() != static_cast<std::int32_t>(ActionChoice::Default) ||
        !event.bit()) {
        return false;
    }
    const auto prizeType = static_cast<ItemType>(NamedNum(event, "type"));
    const std::int32_t prize = NamedNum(event, "num");
    // The reply must already carry its game time here; at the exact end time the extra is no
    // longer paid.
    const std::int32_t extra = reply.game_time() < extraEndsMs ? extraPrize : 0;
    wallet.Grant(prizeType, prize, reply);
    if (extra != 0) wallet.GrantPacked(extra, reply);
    // Points past the total carry over: 13 of 10 leaves 3 and clears the bit, while 25 of 10
    // leaves 15 and keeps the next prize waiting.
    event.set_num3(std::max<std::int64_t>(0, event.num3() - event.num4()));
    event.set_bit(event.num3() >= event.num4());
    *reply.add_changed() = event;
    auto* paid = reply.add_notifies();
    paid->set_notification_type(static_cast<std::int32_t>(NotificationType::PersonalEventBandit));
    paid->set_item(static_cast<std::int32_t>(prizeType));
    paid->set_arg1(prize);
    paid->set_arg3(extra);
    Engine::Log::InfoF("[DevServer] [PersonalEvent] prize {0} {1} and extra {2} paid; next level at {3}/{4}",
                       BrisenKovald::Enums::ToString(prizeType), prize, extra, event.num3(), event.num4());
    return true;
}

void DevPersonalEvent::Follow(const ApplyAction& action, ItemList& reply) {
    if (action.item() != DevBandit::SlotItemId || action.choice() != static_cast<std::int32_t>(ActionChoice::Activate)) return;
    for (const auto& notify : reply.notifies()) {
        if (notify.notification_type() != static_cast<std::int32_t>(NotificationType::BanditResult)) continue;
        // Counts at most the first three arguments, fewer if the result is shorter: 4, 7, 4 with
        // symbol 4 gives 2 points.
        const auto points = std::count(notify.args().begin(), notify.args().begin() + std::min(notify.args_size(), 3), event.num1());
        if (points == 0) return;
        event.set_num3(event.num3() + points);
        event.set_bit(event.num3() >= event.num4());
        *reply.add_changed() = event;
        Engine::Log::InfoF("[DevServer] [PersonalEvent] the spin collects {0}: {1}/{2}{3}", points, event.num3(), event.num4(),
                           event.bit() ? ", the prize waits" : "");
        return;
    }
}

}  // namespace Varko::DevServer
