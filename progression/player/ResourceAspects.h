#pragma once
// The aspects of the player's four resource items: energy, coins, shields and diamonds.

#include <cstdint>
#include <memory>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "core/timers/AspectTime.h"
#include "server/items/Item.h"

namespace Varko::Player {

/// The energy item: the amount, the maxima and the server's regeneration period.
class EnergyAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(EnergyAspect, energy)

public:
    [[nodiscard]] std::int32_t Num() const { return Item().Num1(); }
    [[nodiscard]] std::int32_t MaxNum() const { return Item().Num2(); }
    [[nodiscard]] std::int32_t BaseMaxNum() const { return Item().GetNum("baseMax", Item().Num2()); }
    /// The energy one regeneration step adds, as the server describes it.
    [[nodiscard]] std::int32_t AtOnce() const { return Item().GetNum("atOnce", 1); }
    /// A new game-clock time of the running regeneration period (end 0: none runs).
    [[nodiscard]] std::shared_ptr<const Client::AspectTime> RegenerationTime() const {
        return std::make_shared<Client::AspectGameTime>(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
    }
};

/// The coins item; its amount is in units of the coins nominal.
class CoinsAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(CoinsAspect, coins)

public:
    [[nodiscard]] std::int64_t Num() const { return Item().Num3(); }
};

/// The shield item: the amount and the maxima.
class ShieldAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(ShieldAspect, shield)

public:
    [[nodiscard]] std::int32_t Num() const { return Item().Num1(); }
    [[nodiscard]] std::int32_t MaxNum() const { return Item().Num2(); }
    [[nodiscard]] std::int32_t BaseMaxNum() const { return Item().GetNum("baseMax", Item().Num2()); }
};

/// The diamonds item.
class DiamondsAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(DiamondsAspect, diamonds)

public:
    [[nodiscard]] std::int32_t Num() const { return Item().Num1(); }
};

}  // namespace Varko::Player
