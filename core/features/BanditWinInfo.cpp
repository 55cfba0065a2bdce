/*
 * Reads a spin's result without changing it, counting a symbol on the reels and describing the
 * result as text.
 */
#include "core/features/BanditWinInfo.h"

#include "engine/Format.h"

namespace Varko::Bandit {

// From 0 to 3: Coin, Coin and another symbol give 2 for Coin.
std::int32_t BanditWinInfo::CountOf(BanditSlot s) const {
    std::int32_t count = 0;
    for (const BanditSlot slot : combination) count += slot == s ? 1 : 0;
    return count;
}

std::string BanditWinInfo::ToString() const {
    std::string symbols;
    for (std::size_t i = 0; i < combination.size(); ++i) {
        if (i > 0) symbols += ",";
        symbols += BrisenKovald::Enums::ToString(combination[i]);
    }
    // The short form needs three equal amounts and no returned energy; 50, 50 and 100 take the
    // long one, which leaves out tokens and challenge id.
    if (addedNum.Num() == baseNum.Num() && baseNum.Num() == fullNum.Num() && returnEnergy == 0) {
        return Engine::Format("({0})x{1} Win {2}, scores {3}, tokens {4}, challengeId {5} ", symbols, bet,
                              addedNum.ToString(), scores, tokensAdded, challengeId.Value);
    }
    return Engine::Format("({0})x{1} Win {2}, scores {3}. BaseNum={4}. FullNum={5}. ReturnEnergy={6}", symbols, bet,
                          addedNum.ToString(), scores, baseNum.ToString(), fullNum.ToString(), returnEnergy);
}

}  // namespace Varko::Bandit
