#pragma once
// The dev player's VIP: a running VIP at log-in, prolonged by a purchase of a VIP bonus, which
// sets its new flag so the client shows the activated window.

#include <cstdint>

#include "core/items.pb.h"
#include "tools/devserver/DevFeature.h"

namespace Varko::DevServer {

/// The premium bonus item (id `ItemId`): its feature mask in num2, new flag in bit, "timeTo" and
/// "duration". Main thread only.
class DevVip final : public DevFeature {
public:
    using Item = ::com::brisenkovald::core::protocol::MsgItems::Item;
    static constexpr std::int32_t ItemId = 15;

    /// A running VIP with more energy and shields and the full attack and raid rewards, a week
    /// left of its 30 days; already announced (no new flag). Each log-in starts it again.
    void AddInitialState(ItemList& list) override;
    /// `MarkRead` on the item clears its new flag.
    bool Answer(const ApplyAction& action, ItemList& reply) override;
    /// A purchase brought `days` of VIP: the features a purchase grants, the end moved on, the new
    /// flag set.
    void Grant(std::int64_t days, ItemList& reply);
    [[nodiscard]] const Item& State() const { return item; }

private:
    Item item;
};

}  // namespace Varko::DevServer
