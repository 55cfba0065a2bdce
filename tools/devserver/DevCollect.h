#pragma once
// The dev server's collect game: the box-picking game that follows the slot machine's Collect
// result, played on the server's side as a small server would.

#include <cstdint>

#include "server/protocol/Enums.h"
#include "tools/devserver/DevFeature.h"

namespace com::brisenkovald::core::protocol::MsgItemsDesc {
class ClientItemDescriptorList;
}  // namespace com::brisenkovald::core::protocol::MsgItemsDesc

namespace Varko::DevServer {

class DevWallet;

/// One collect game (item `ItemId`) at a time. It runs at log-in when asked for (a later log-in of
/// the same run resumes it where it was, none once it is over), or is won by the first spin with
/// `onSpin` (so its screen opens with the introduction). The game's reward is `Reward` thousand
/// coins at bet 10, and its piggy bank holds 3 energy and 2 diamonds.
///
/// The picks are scripted: the first finds the piggy (Next: the factor rises by one and a new
/// round is dealt), the second an empty box (the game waits for the restart decision: Collect pays
/// a restart tool, BuyAndActivate 20 diamonds, MarkRead leaves), every later one the reward box
/// (Bonus: the reward's coins and the piggy bank's content; the item then holds the reward times
/// the factor and waits for the claim). While won, each advert confirmation (BuyAndActivate) or
/// paid skip (Default, 10 diamonds) takes a step of the ladder (+50 %, +100 %), and the claim
/// (Collect) pays the reward with the ladder's bonus and the piggy bank's content times the
/// factor, and ends the game. Main thread only.
class DevCollect final : public DevFeature {
public:
    static constexpr std::int32_t ItemId = 205;
    static constexpr std::int32_t Bet = 10;
    /// Thousands of coins.
    static constexpr std::int32_t Reward = 50;

    /// `wallet` (none: nothing is paid or taken) holds the player's resources.
    explicit DevCollect(DevWallet* wallet, bool atLogin, bool onSpin) : wallet(wallet), atLogin(atLogin), onSpin(onSpin) {}

    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);
    /// The game under way at log-in, when asked for; without `allowed` none (another minigame is
    /// under way).
    void AddItems(ItemList& list, bool allowed) const;
    bool Answer(const ApplyAction& action, ItemList& reply) override;
    /// The first answered spin wins a game, with `onSpin`.
    void Follow(const ApplyAction& action, ItemList& reply) override;

private:
    struct Game {
        std::int32_t state = 1;
        std::int32_t step = 0;
        std::int32_t picks = 0;
        std::int32_t factor = 1;
        /// Thousands of coins the item holds: the base reward, times the factor once won.
        std::int32_t reward = Reward;
        std::int32_t bonusIndex = 0;
    };

    void AddGame(ItemList& list) const;
    void Pick(ItemList& reply);
    /// The claim's payment; the game's coins (thousands) with the ladder's bonus.
    std::int64_t PayOut(ItemList& reply);
    [[nodiscard]] bool Take(BrisenKovald::Enums::ItemType type, std::int64_t count, ItemList& reply);

    DevWallet* wallet;
    bool atLogin;
    bool onSpin;
    bool granted = false;
    /// Claimed or left: no log-in of this run brings it back.
    bool over = false;
    Game game;
};

}  // namespace Varko::DevServer
