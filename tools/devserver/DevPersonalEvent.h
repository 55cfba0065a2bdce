#pragma once
// The dev server's personal event as a small server plays it: the slot machine's spins collect its
// symbol, a full level leaves its prize to take.

#include <cstdint>

#include "core/items.pb.h"
#include "tools/devserver/DevFeature.h"

namespace Varko::DevServer {

class DevWallet;

/// The event item (`DevChallenges::PersonalEventItemId`): the collected symbol num1, the score
/// num3, the level's total num4, the prize "type"/"num" (coins in thousands). Each answered spin of
/// the main slot machine adds a point per reel that shows the symbol; at the total the item's bit
/// tells that the prize waits, and the client's `Default` on it pays the prize, with the time
/// bonus's extra prize while the bonus runs, and begins the next level with the points past the
/// total. Fresh per log-in; main thread only.
class DevPersonalEvent final : public DevFeature {
public:
    using Item = ::com::brisenkovald::core::protocol::MsgItems::Item;

    /// `event` as the log-in sent it; `extraPrize` the time bonus's packed prize (0: none) and
    /// `extraEndsMs` the game time its bonus ends.
    DevPersonalEvent(Item event, std::int32_t extraPrize, std::int64_t extraEndsMs, DevWallet& wallet);

    /// `Default` on the event while its prize waits: the prize notification and the next level.
    /// False for any other action (a `Default` without a prize waiting is left unanswered).
    bool Answer(const ApplyAction& action, ItemList& reply) override;
    /// A main machine's result adds the points of its reels.
    void Follow(const ApplyAction& action, ItemList& reply) override;

    [[nodiscard]] std::int64_t Score() const { return event.num3(); }

private:
    Item event;
    std::int32_t extraPrize = 0;
    std::int64_t extraEndsMs = 0;
    DevWallet& wallet;
};

}  // namespace Varko::DevServer
