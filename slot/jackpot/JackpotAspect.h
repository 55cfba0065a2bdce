#pragma once
// The client mirror of one personal-jackpot item.

#include <cstdint>
#include <memory>
#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::Client {
class AspectTime;
}
namespace Varko::Features {
class IShopCatalog;
class IShopLot;
}

namespace Varko::Jackpot {

/// One jackpot: its gold bars, the stage it reached, its spins and its period, all read from the
/// item at each call. The server decides every stage change, activation and spin; the actions
/// below only ask it. Made by the server client for each jackpot item.
class JackpotAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(JackpotAspect, jackpot)

public:
    /// "JackpotAspect_" + the item id, set when the aspect is created.
    [[nodiscard]] const std::string& TimerId() const { return timerId; }
    void SetTimerId(std::string id) { timerId = std::move(id); }

    /// The item type (jackpotB1, jackpotB2, jackpotS or jackpotL).
    [[nodiscard]] std::int32_t JackpotType() const;
    [[nodiscard]] std::int32_t GoldBars() const;
    [[nodiscard]] std::int32_t RouletteIndex() const;
    [[nodiscard]] std::int32_t LastSeenNum() const;
    [[nodiscard]] std::int32_t LastSeenRouletteIndex() const;
    /// Spins used.
    [[nodiscard]] std::int32_t Rolls() const;
    /// Spins granted by the stage.
    [[nodiscard]] std::int32_t RollsMaxBase() const;
    /// All spins granted: the stage's and the added ones.
    [[nodiscard]] std::int32_t RollsMax() const;
    /// The spins an advert adds; 0: no advert offer.
    [[nodiscard]] std::int32_t CanAddByAd() const;
    [[nodiscard]] bool CanAddRolls() const;
    [[nodiscard]] bool Active() const;
    [[nodiscard]] std::string VisualStyle() const;
    [[nodiscard]] std::int32_t SortIndex() const;
    /// A new game-clock time of the jackpot's period at every read.
    [[nodiscard]] std::shared_ptr<const Client::AspectTime> Period() const;

    // Player actions
    void MarkSeen();
    void Roll();
    void AdvWatched();
    void Finish();

    // Shop
    /// The first lot of the descriptor's "group" that sells spins of this jackpot; none while
    /// spins cannot be added, without a catalogue or group, or when no lot sells them.
    [[nodiscard]] const Features::IShopLot* GetPurchaseLotOrNull(const Features::IShopCatalog* catalog) const;
    /// The spins a lot sells for this jackpot; 0 when it sells none.
    [[nodiscard]] std::int32_t GetRollsFromLot(const Features::IShopLot& lot) const;

    /// Logs the creation and sets the timer name before the actor hears of it.
    void OnCreate() override;

private:
    std::string timerId;
};

}  // namespace Varko::Jackpot
