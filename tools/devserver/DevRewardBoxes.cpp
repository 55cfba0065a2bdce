/*
 * Offers two reward boxes and pays each of them once. AddInitialState sends the boxes not yet
 * taken, and Answer marks a box as taken, has the wallet pay its content and deletes the item. The
 * two taken flags live in this object, so they last across log-ins.
 */
#include "tools/devserver/DevRewardBoxes.h"

#include <span>

#include "core/items.pb.h"
#include "engine/Log.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevRecords.h"
#include "tools/devserver/DevWallet.h"

namespace Varko::DevServer {
namespace {

namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemType;
using Records::Packed;

// The regular box: 20 (thousand) coins and 10 energy; the survey's: 5 diamonds.
constexpr std::int32_t kRegular[] = {Packed(ItemType::coins, 20), Packed(ItemType::energy, 10)};
constexpr std::int32_t kSurvey[] = {Packed(ItemType::diamonds, 5)};

// Each content entry is a type and a count packed into one integer, the same form GrantPacked is
// given later.
void AddBox(MsgItems::ItemList& list, std::int32_t id, const char* style, std::span<const std::int32_t> content) {
    MsgItems::Item& box = Records::AddItem(list, id, ItemType::rewardBox);
    box.set_name(style);  // the box's style
    for (const std::int32_t packed : content) box.add_nums(packed);
}

}  // namespace

void DevRewardBoxes::AddInitialState(MsgItems::ItemList& list) {
    if (!enabled) return;
    if (!regularTaken) AddBox(list, RegularBoxId, "regular", kRegular);
    if (!surveyTaken) AddBox(list, SurveyBoxId, "survey", kSurvey);
}

bool DevRewardBoxes::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& reply) {
    if (!enabled || static_cast<ActionChoice>(action.choice()) != ActionChoice::Collect) return false;
    const bool regular = action.item() == RegularBoxId;
    // Any other item is left unanswered.
    if (!regular && action.item() != SurveyBoxId) return false;
    // A reference, so setting it below changes the member of the chosen box.
    bool& taken = regular ? regularTaken : surveyTaken;
    // A repeated Collect counts as answered but adds nothing to the reply, so the content is not
    // paid twice.
    if (taken) {
        Engine::Log::InfoF("[DevServer] [RewardBoxes] the {0} box was taken already", regular ? "regular" : "survey");
        return true;
    }
    taken = true;
    // The arrays differ in length, so both become spans to give the conditional one common type.
    for (const std::int32_t packed : regular ? std::span<const std::int32_t>(kRegular) : std::span<const std::int32_t>(kSurvey)) {
        wallet.GrantPacked(packed, reply);
    }
    reply.add_deleted(action.item());
    Engine::Log::InfoF("[DevServer] [RewardBoxes] the {0} box was claimed: {1}", regular ? "regular" : "survey",
                       regular ? "20,000 coins and 10 energy" : "5 diamonds");
    return true;
}

}  // namespace Varko::DevServer
