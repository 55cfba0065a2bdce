#include "tools/devserver/DevTutorial.h"

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevRecords.h"

namespace Varko::DevServer {

namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;

void DevTutorial::Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors) const {
    if (enabled) Records::Describe(descriptors, ItemType::bootstrap, ItemClass::tutorial);
}

void DevTutorial::AddItem(MsgItems::ItemList& list) const { Records::AddItem(list, ItemId, ItemType::bootstrap).set_num1(step); }

void DevTutorial::AddInitialState(MsgItems::ItemList& list) {
    if (!enabled || finished) return;
    // Each log-in takes the player back to the step the tutorial started at, as the rest of the
    // dev player's state starts again.
    step = startStep;
    AddItem(list);
}

bool DevTutorial::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& reply) {
    if (!enabled || finished || action.item() != ItemId) return false;
    const auto choice = static_cast<ActionChoice>(action.choice());
    if (choice == ActionChoice::MarkRead) {
        finished = true;
        reply.add_deleted(ItemId);
        Engine::Log::Info("[DevServer] [Tutorial] the tutorial is finished: its item is removed");
        return true;
    }
    if (choice != ActionChoice::Activate) return false;
    const std::int32_t completed = action.arg1();
    if (completed != step || completed >= StepCount) {
        // Only the active step can be completed, and the last one finishes the tutorial instead.
        Engine::Log::InfoF("[DevServer] [Tutorial] step {0} cannot be completed at step {1}", completed, step);
        AddItem(reply);
        return true;
    }
    step = completed + 1;
    AddItem(reply);
    Engine::Log::InfoF("[DevServer] [Tutorial] step {0} completed: step {1} of {2} active", completed, step, StepCount);
    return true;
}

}  // namespace Varko::DevServer
