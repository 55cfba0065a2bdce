#pragma once
// The dev server's minigames: the reward boxes, the prize wheel, the cards wheel and the friends
// pyramid (the collect game is DevCollect).

#include <cstdint>

#include "server/protocol/Enums.h"
#include "tools/devserver/DevMessagesFwd.h"
#include "tools/devserver/DevFeature.h"

namespace Varko::DevServer {

class DevWallet;

/// Fixed items of the minigames, so a run shows them mirrored, and scripted answers to their
/// actions: a box opens with a reward and counts one less, the prize wheel pays the next sector
/// in turn and moves along its chain (past its end after the third roulette), counting its next
/// free roll down from the last roll (`FreeRollCooldownMs`), the cards wheel
/// pays the next sector and then wants its price. With `parrotOnSpin` the first spin of the slot
/// machine grants a parrot game of `ParrotSteps` parrots: each tap is rewarded with 5,000 coins
/// (the item counts the parrot shown) and the game ends on `MarkRead`. The friends pyramid offers itself and has four
/// friends, three in tier 0 (a coin bonus, an invite reward, an inactive one) and an idle one in
/// tier 1: a collect pays the bonus (notification 27) and empties it, a claim empties the invite
/// rewards, a slap wakes the friend. Main thread only.
class DevMinigames final : public DevFeature {
public:
    static constexpr std::int32_t RegularBoxItemId = 200;
    static constexpr std::int32_t SuperBoxItemId = 201;
    /// What a regular box pays.
    static constexpr std::int32_t RegularBoxDiamonds = 5;
    static constexpr std::int32_t PrizeWheelItemId = 202;
    /// How long after a roll of the prize wheel its next free roll comes (the item's `num3`).
    static constexpr std::int64_t FreeRollCooldownMs = 4 * 3'600'000;
    static constexpr std::int32_t CardsWheelItemId = 203;
    static constexpr std::int32_t ParrotItemId = 204;
    static constexpr std::int32_t PyramidItemId = 210;
    /// The friends are 211 to 214.
    static constexpr std::int32_t FirstPyramidFriendId = 211;
    static constexpr std::int32_t PyramidFriendCount = 4;
    static constexpr std::int32_t ParrotSteps = 3;
    /// Coins (thousands) a tapped parrot brings.
    static constexpr std::int32_t ParrotCoins = 5;

    /// `wallet` (none: nothing is paid) takes the parrot's rewards.
    explicit DevMinigames(bool parrotOnSpin = false, DevWallet* wallet = nullptr) : parrotOnSpin(parrotOnSpin), wallet(wallet) {}

    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);
    /// Two box kinds: 2 regular boxes with the next one in ten minutes, 1 super box with the
    /// next one in an hour.
    void AddItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int64_t nowMs) const;
    /// `varko_boxes` (each kind's rewards and weights) and `varko_wheel` (the prize wheel's chain).
    static void FillShared(com::brisenkovald::game::protocol::MsgConfig::SharedConfig& shared);
    /// Adds the answer of a minigame's action to `answer`; false for any other action.
    bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action,
                com::brisenkovald::core::protocol::MsgItems::ItemList& answer) override;
    /// The first answered spin grants the parrot game (with `parrotOnSpin`).
    void Follow(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action,
                com::brisenkovald::core::protocol::MsgItems::ItemList& answer) override;

private:
    bool parrotOnSpin;
    DevWallet* wallet;
    bool parrotGranted = false;
    bool parrotRunning = false;
    std::int32_t parrotsShown = 0;
    std::int32_t boxes[2] = {2, 1};
    std::int32_t wheelIndex = 0;
    /// When the prize wheel's next free roll comes (ms since the epoch); 0 before the first roll.
    std::int64_t wheelNextFreeMs = 0;
    std::int32_t wheelRolls = 0;
    std::int32_t cardsSpins = 0;
    bool AnswerPyramidFriend(std::int32_t id, BrisenKovald::Enums::ActionChoice choice,
                             com::brisenkovald::core::protocol::MsgItems::ItemList& answer);
    /// Per friend: the coin bonus (thousands), whether an invite reward waits, whether it plays.
    struct PyramidFriend {
        std::int32_t bonusCoins = 0;
        bool inviteReward = false;
        bool active = true;
    };
    PyramidFriend pyramidFriends[PyramidFriendCount] = {{5, false, true}, {0, true, true}, {0, false, false}, {0, false, true}};
};

}  // namespace Varko::DevServer
