#pragma once
// The client mirror of one challenge item: its number, style, flags and clocks.

#include <cstdint>
#include <memory>
#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "core/features/ChallengeId.h"

namespace Varko::Client {
class AspectTime;
}
namespace Varko::Features {
class IShopCatalog;
class IShopLot;
}

namespace Varko::Challenge {

/// One challenge. Every value is read from the item at each call; the server owns them all.
class ChallengeAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(ChallengeAspect, challenge)

public:
    /// The named number "cid".
    [[nodiscard]] Features::ChallengeId ChallengeId() const;
    /// The item name.
    [[nodiscard]] const std::string& Style() const;
    /// The descriptor booleans "active" and "disabled".
    [[nodiscard]] bool Active() const;
    [[nodiscard]] bool Disabled() const;
    /// Game clock: the end ("timeTo") and the length ("duration").
    [[nodiscard]] std::shared_ptr<const Client::AspectTime> Timer() const;
    /// System clock: the last activity ("activity", seconds), counted up from.
    [[nodiscard]] std::shared_ptr<const Client::AspectTime> IdleTime() const;
    /// The first lot of the descriptor's "group" (for this item's type) whose tag "ChallengeId"
    /// is this challenge's style; none without a group or such a lot.
    [[nodiscard]] const Features::IShopLot* GetBattlePassLotOrNull(const Features::IShopCatalog& catalog) const;
    /// Marks the challenge read.
    void Archive();
};

}  // namespace Varko::Challenge
