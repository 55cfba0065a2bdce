#pragma once
// The collect minigame's item: the game the server runs after a slot machine's Collect result.

#include <cstdint>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemUnitCache.h"
#include "server/items/ItemUnitListCache.h"

namespace Varko::Collecting::Client {

/// What the server keeps of one running collect game. The server decides every pick, round and
/// restart; one named operation per decision sends it (the choice alone, no box index). The
/// four unit values are decoded on first use after each update.
class ActionCollectAspect final : public ::Varko::Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(ActionCollectAspect, actionCollect)

public:
    /// The server's step counter (`num1`); only logged.
    [[nodiscard]] std::int32_t Step() const;
    [[nodiscard]] std::int32_t Bet() const;
    [[nodiscard]] std::int32_t Factor() const;
    [[nodiscard]] std::int32_t ChainFactor() const;
    /// The last pick found an empty box: the server waits for the restart decision.
    [[nodiscard]] bool WaitRestart() const;
    /// The game is won and its reward waits to be claimed.
    [[nodiscard]] bool ReadyToClaim() const;
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& Reward();
    /// The piggy bank's content (up to five units).
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemUnit>& BonusPack();
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& RestartCost();
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& RestartAltCost();
    /// The price of the next advert bonus without the advert; empty when none is given.
    [[nodiscard]] BrisenKovald::Server::ItemUnit AdvSkipCost() const;
    [[nodiscard]] bool UsedPremium() const;
    [[nodiscard]] bool HasAdvBonus() const;
    [[nodiscard]] std::int32_t AdvBonusIdx() const;
    /// The advert-bonus ladder in percent, in index order up to the first negative value.
    [[nodiscard]] std::vector<std::int32_t> Bonuses() const;

    void Select();
    void PayForRestart();
    void PayAltForRestart();
    void SkipRestart();
    void CollectReward();
    void ConfirmAdvWasShown();
    void BuySkipAds();

    void OnUpdate() override;

private:
    BrisenKovald::Server::ItemUnitCache rewardCache{"rewardType", "rewardNum"};
    BrisenKovald::Server::ItemUnitListCache bonusPackCache{"bonusType", "bonusNum"};
    BrisenKovald::Server::ItemUnitCache restartCostCache{"restartCostType", "restartCostNum"};
    BrisenKovald::Server::ItemUnitCache restartAltCostCache{"restartAltCostType", "restartAltCostNum"};
};

}  // namespace Varko::Collecting::Client
