/*
 * Finds the first predicate that accepts the context; Choose uses its index to pick the entry at
 * the same position.
 */
#include "server/protocol/ChooserReading.h"

namespace BrisenKovald::Protocol {

int ChooserReading::MatchPredicate(
    const google::protobuf::RepeatedPtrField<com::brisenkovald::core::protocol::MsgItemsDesc::ChooserOp>& predicates,
    std::optional<int32_t> context) {
    for (int i = 0; i < predicates.size(); ++i) {
        const auto& op = predicates.Get(i);
        switch (op.operation()) {
        case 1: // Absolute
            return i;
        case 2: // FromUntil
            // Without a context a range cannot match. The upper bound is excluded: 5 until 10
            // takes 9, not 10.
            if (context.has_value() && op.reg1() <= *context && *context < op.reg2()) {
                return i;
            }
            break;
        default: // ByTarget and unknown operations never match
            break;
        }
    }
    return -1;
}

} // namespace BrisenKovald::Protocol
