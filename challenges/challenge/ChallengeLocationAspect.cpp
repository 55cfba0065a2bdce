/*
 * Reads the tokens and buildings of one challenge's location from its item, and sends build
 * requests for a slot by its index.
 */
#include "challenges/challenge/ChallengeLocationAspect.h"

#include <algorithm>

#include "server/items/Item.h"

namespace Varko::Challenge {

Features::ChallengeId ChallengeLocationAspect::ChallengeId() const {
    return Features::ChallengeId(Item().GetNum("cid", 0));
}

std::int32_t ChallengeLocationAspect::Tokens() const { return Item().Num2(); }

std::int32_t ChallengeLocationAspect::FieldItemCount() const {
    // An unpaired last number is dropped: 7 numbers make 3 pairs, so a num1 of 5 gives 3
    // buildings. FieldItems relies on this limit to index the list without checks of its own.
    const auto pairs = static_cast<std::int32_t>(Item().GetNums().size() / 2);
    return std::clamp(Item().Num1(), 0, pairs);
}

std::vector<Features::ChallengeFieldItemDesc> ChallengeLocationAspect::FieldItems() const {
    const auto& nums = Item().GetNums();
    const std::int32_t count = FieldItemCount();
    std::vector<Features::ChallengeFieldItemDesc> items;
    items.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        // For the numbers 2, 50, 0, 80 slot 0 gets level 2 and cost 50, slot 1 level 0 and cost
        // 80.
        items.push_back({Locations::FieldItemPosition::FromIndex(i), nums[2 * i], nums[2 * i + 1]});
    }
    return items;
}

void ChallengeLocationAspect::Build(Locations::FieldItemPosition position) {
    ApplyAction(BrisenKovald::Enums::ActionChoice::Activate, position.Index());
}

}  // namespace Varko::Challenge
