#pragma once
// The client mirror of one challenge-location item: the tokens and the buildings.

#include <cstdint>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "core/features/ChallengeId.h"
#include "core/features/ChallengeRecords.h"

namespace Varko::Challenge {

/// One challenge's location. Values are read from the item at each call.
class ChallengeLocationAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(ChallengeLocationAspect, challengeLocation)

public:
    [[nodiscard]] Features::ChallengeId ChallengeId() const;
    /// The player's unspent tokens (num2).
    [[nodiscard]] std::int32_t Tokens() const;
    /// The buildings (num1), each two numbers of the nums list: level, then cost. A count beyond
    /// what the list holds is cut to the list, a negative one reads as none.
    [[nodiscard]] std::int32_t FieldItemCount() const;
    [[nodiscard]] std::vector<Features::ChallengeFieldItemDesc> FieldItems() const;
    /// Asks the server to build the next step of the slot.
    void Build(Locations::FieldItemPosition position);
};

}  // namespace Varko::Challenge
