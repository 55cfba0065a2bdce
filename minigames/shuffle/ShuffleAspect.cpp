/*
 * Derives the duel's phase and values from the item on each call, so they follow the item without
 * a copy to refresh. "disabled" and "mark" are read as a pair: only the first means no duel, only
 * the second waits for the game, both wait for a round. "claim" is split by `num3`. The decoded
 * rewards are the one thing cached.
 */
#include "minigames/shuffle/ShuffleAspect.h"

#include <string>

#include "server/items/Item.h"

namespace Varko::Shuffle {

using BrisenKovald::Server::ItemOrBonus;

bool ShuffleAspect::Disabled() const { return Item().DescBool("disabled") && !Item().DescBool("mark"); }
bool ShuffleAspect::WaitingMatch() const { return Item().DescBool("claim") && Item().Num3() == 0; }
bool ShuffleAspect::WaitingGameStart() const { return !Item().DescBool("disabled") && Item().DescBool("mark"); }
bool ShuffleAspect::WaitingRoundStart() const { return Item().DescBool("disabled") && Item().DescBool("mark"); }
bool ShuffleAspect::RoundActive() const { return Item().DescBool("active"); }
bool ShuffleAspect::Finished() const { return Item().DescBool("claim") && Item().Num3() != 0; }
std::int64_t ShuffleAspect::TargetId() const { return Item().Num3(); }
bool ShuffleAspect::MeReady() const { return Item().GetFlag("MeReady"); }
bool ShuffleAspect::EnemyReady() const { return Item().GetFlag("EnemyReady"); }
std::int32_t ShuffleAspect::Number(const char* key) const { return Item().GetNum(key, 0); }
std::int32_t ShuffleAspect::ChipNominal(int kind) const { return Item().DescInt("chip" + std::to_string(kind)); }

Client::AspectGameTime ShuffleAspect::NextTime() const {
    return Client::AspectGameTime(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}

Client::AspectGameTime ShuffleAspect::MatchingTime() const { return Client::AspectGameTime(Item().GetLong("timeFrom", 0), 0); }

// Decoded through the cache, which OnUpdate empties; copy the result if it must outlive an update.
const std::vector<ItemOrBonus>& ShuffleAspect::EarnedRewards() { return rewards.Rewards(Item().GetNums(), 0, 0); }

std::optional<ItemOrBonus> ShuffleAspect::EarnedSuperPrize() const {
    const std::int32_t packed = Item().GetNum("EarnedSuperPrize", 0);
    // Zero, the default for an absent number, means no prize and must not be unpacked.
    if (packed <= 0) return std::nullopt;
    return ItemOrBonus::Unpack(packed);
}

void ShuffleAspect::OnUpdate() {
    // Comes before the base call, so whoever that call notifies decodes the new rewards.
    rewards.Invalidate();
    AspectBase::OnUpdate();
}

}  // namespace Varko::Shuffle
