#pragma once
// The mirror of one shop timer item: the cooldown of the lots whose "CoolDownTimer" names it.

#include <memory>
#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::Client {
class AspectGameTime;
}

namespace Varko::Shop::Client {

class ShopTimerAspect final : public Varko::Client::AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(ShopTimerAspect, shopTimer)

    /// The item's name.
    [[nodiscard]] const std::string& TimerId() const;
    /// The game-clock time of the item's long values "timeTo" and "duration" (0 when absent).
    [[nodiscard]] std::shared_ptr<Varko::Client::AspectGameTime> Cooldown() const;
};

}  // namespace Varko::Shop::Client
