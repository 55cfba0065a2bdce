#pragma once

// The rule by which a descriptor chooser field turns an item's state and seed into a value.
//
// Choosers are tried in order; the first whose state is 0 or equals the item's state is taken
// (for an item type without an item only state-0 choosers qualify). In it the predicates are
// tried in order: Absolute always matches, FromUntil matches a given context value v with
// reg1 <= v < reg2, anything else never matches; the first match picks entries[i]. The value is
// entries[i].value[seed mod n], or the first value for an item type without an item. No chooser,
// no predicate, a predicate without its entry, or an entry with no values: the caller's default.

#include <cstdint>
#include <optional>

#include "core/itemsdesc.pb.h"

namespace BrisenKovald::Protocol {

class ChooserReading final {
public:
    ChooserReading() = delete;

    /// Who asks: an item (its state and seed) or an item type without an item.
    struct Subject {
        int32_t state = 0;
        uint32_t seed = 0;
        bool isNullItem = false;
    };

    /// The index of the matching predicate, or -1.
    [[nodiscard]] static int MatchPredicate(
        const google::protobuf::RepeatedPtrField<com::brisenkovald::core::protocol::MsgItemsDesc::ChooserOp>& predicates,
        std::optional<int32_t> context);

    /// Chooses from a list of ChooserInt, ChooserBool, ChooserString or ChooserResource.
    template <typename Chooser, typename Value>
    [[nodiscard]] static Value Choose(const google::protobuf::RepeatedPtrField<Chooser>& choosers, const Subject& subject,
                                      std::optional<int32_t> context, Value defaultValue) {
        for (const Chooser& chooser : choosers) {
            const bool qualifies = chooser.state() == 0 || (!subject.isNullItem && chooser.state() == subject.state);
            if (!qualifies) {
                continue;
            }
            const int index = MatchPredicate(chooser.predicates(), context);
            if (index < 0 || index >= chooser.entries_size()) {
                return defaultValue;
            }
            const auto& values = chooser.entries(index).value();
            if (values.empty()) {
                return defaultValue; // nothing to pick from: no division by an empty count
            }
            const int position = subject.isNullItem ? 0 : static_cast<int>(subject.seed % static_cast<uint32_t>(values.size()));
            return Value(values.Get(position));
        }
        return defaultValue;
    }
};

} // namespace BrisenKovald::Protocol
