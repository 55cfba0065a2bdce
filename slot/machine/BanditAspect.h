#pragma once
// The client mirror of one slot-machine item.

#include <cstdint>
#include <string>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "core/features/ChallengeId.h"
#include "server/items/ItemUnit.h"
#include "server/items/ItemUnitCache.h"
#include "server/items/ValueCache.h"
#include "server/protocol/Enums.h"

namespace Varko::Bandit {

using BrisenKovald::Enums::BanditSlot;

/// One slot machine the player may play: its reel strip, price per bet unit, highest and last
/// bet. The main slot machine has challenge id 0. The server decides every spin; the actions
/// below only ask it. Made by the server client for each slot item; main thread only.
class BanditAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(BanditAspect, bandit)

public:
    BanditAspect();

    /// Named integer "cid"; 0 for the main slot machine.
    [[nodiscard]] Features::ChallengeId ChallengeId() const;
    /// The reel strip, shared by all three reels: the custom strip (`nums`) when it has an entry,
    /// else the descriptor's "barrel" text.
    [[nodiscard]] const std::vector<BanditSlot>& Barrel();
    [[nodiscard]] std::int32_t MaxBet() const;
    /// The price of one bet unit, from "priceType" and "priceNum".
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& Price();
    [[nodiscard]] BrisenKovald::Enums::ItemType PriceType() { return Price().ItemType(); }
    [[nodiscard]] std::int64_t PriceNum() { return Price().Num(); }
    /// The bet of the player's last spin on this machine; at least 1.
    [[nodiscard]] std::int32_t LastBet() const;

    // Player actions
    void Spin(std::int32_t bet);
    /// Asks for a friend as the next attack target; ("", 0) for none.
    void SetupFriend(const std::string& socialId, std::int64_t gameId);
    /// Asks the server to stop the reels on `symbols` (developer console).
    void CheatSpin(std::int32_t bet, const std::vector<BanditSlot>& symbols);

    /// Drops the price and the custom strip, reads the custom strip again, then tells the actor.
    void OnUpdate() override;

    /// The standard strip of a descriptor text: "," separated symbol names; a piece that is no
    /// symbol logs an error and reads `Coin`; no text gives [`Coin`].
    [[nodiscard]] static std::vector<BanditSlot> ReadStandardBarrelOp(const BrisenKovald::Server::Item& item);
    /// The custom strip: each of `nums` as a symbol; a value that is no symbol logs an error and
    /// reads `Coin`.
    [[nodiscard]] static std::vector<BanditSlot> ReadCustomBarrelOp(const BrisenKovald::Server::Item& item);

private:
    BrisenKovald::Server::ItemUnitCache priceCache;
    BrisenKovald::Server::ValueCache<std::vector<BanditSlot>> standardBarrel;
    BrisenKovald::Server::ValueCache<std::vector<BanditSlot>> customBarrel;
};

}  // namespace Varko::Bandit
