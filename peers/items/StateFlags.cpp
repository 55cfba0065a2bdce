/*
 * Writes one boolean chooser field per flag, listing under it the state numbers that have the
 * flag's bit.
 */
#include "peers/items/StateFlags.h"

#include "core/itemsdesc.pb.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Peers {

void StateFlags::Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptor& desc) {
    constexpr const char* kNames[] = {"disabled", "claim", "mark", "active"};
    for (int bit = 0; bit < 4; ++bit) {
        auto* field = desc.add_choosers();
        field->set_id(kNames[bit]);
        // State 0 sets no flag, so it gets no chooser. Each field gets eight: "claim" (bit 1)
        // takes 2, 3, 6, 7, 10, 11, 14 and 15.
        for (std::int32_t state = 1; state < 16; ++state) {
            if ((state & (1 << bit)) == 0) continue;
            auto* chooser = field->add_ch_bool();
            chooser->set_state(state);
            chooser->add_predicates()->set_operation(static_cast<std::int32_t>(Enums::ChooserOp::Absolute));
            chooser->add_entries()->add_value(true);
        }
    }
}

}  // namespace BrisenKovald::Peers
