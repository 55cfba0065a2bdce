/*
 * Keeps the allowed bets with an index into them, and shows the chosen bet beside its coin price.
 * Init fills both without repainting. The arrows move the index and leave the display to Change,
 * which fires an animation trigger; `anim` then blocks both arrows until OnRepaint clears it.
 */
#include "slot/bets/BanditBetsCoins.h"

#include <algorithm>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace Varko::Bandit {

std::int32_t BanditBetsCoins::prevBet = -1;

void BanditBetsCoins::Awake() { animator = GetComponent<Engine::Animator>(); }

void BanditBetsCoins::Init(const std::vector<std::int32_t>& given, std::int64_t price, std::int32_t lastBet,
                           std::int32_t maxBet) {
    basePrice = price;
    // With bets 1, 3, 5 and a last bet of 10 the start is 5. If `maxBet` is 3, the 5 is left out
    // below, nothing matches and the index stays 0, so the bet is 1.
    const std::int32_t start = given.empty() ? lastBet : std::min(lastBet, given.back());
    bets.clear();
    curIndex = 0;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i] > maxBet) continue;
        // The position in the given list: with an ascending list both lists agree.
        if (given[i] == start) curIndex = static_cast<std::int32_t>(i);
        bets.push_back(given[i]);
    }
}

std::int32_t BanditBetsCoins::Bet() const {
    if (curIndex < 0 || curIndex >= static_cast<std::int32_t>(bets.size())) return 1;
    return bets[static_cast<std::size_t>(curIndex)];
}

void BanditBetsCoins::OnRepaint() {
    Framework::TextFormatEntity* bet = betTF.Get();
    Framework::TextFormatEntity* coins = coinsTF.Get();
    if (bet != nullptr && coins != nullptr) {
        bet->SetFormatItem(Framework::TextFormatItem::FromNumber("count", Bet(), 0));
        coins->SetFormatItem(Framework::TextFormatItem::FromNumber("text", basePrice * Bet(), 0));
    }
    // Cleared even when a text is missing, or the arrows would stay blocked.
    anim = false;
}

void BanditBetsCoins::OnClickNext() {
    if (anim || bets.empty()) return;
    curIndex = (curIndex + 1) % static_cast<std::int32_t>(bets.size());
    Change();
}

void BanditBetsCoins::OnClickPrev() {
    if (anim || bets.empty()) return;
    const auto count = static_cast<std::int32_t>(bets.size());
    // Adding the count keeps the remainder from going negative: from index 0 of 3, (0 - 1 + 3) % 3
    // gives 2, the last bet.
    curIndex = (curIndex - 1 + count) % count;
    Change();
}

void BanditBetsCoins::Change() {
    // Must precede the fallback below: OnRepaint clears the flag, and setting it afterwards would
    // block the arrows for good.
    anim = true;
    if (Engine::Animator* change = animator.Get()) {
        change->SetTrigger("Change");
    } else {
        OnRepaint();  // without an animation nothing else would repaint it
    }
}

// Repaints at once, without the animation; a bet that is not in the list changes nothing.
void BanditBetsCoins::SetBetValue(std::int32_t bet) {
    for (std::size_t i = 0; i < bets.size(); ++i) {
        if (bets[i] == bet && static_cast<std::int32_t>(i) != curIndex) {
            curIndex = static_cast<std::int32_t>(i);
            OnRepaint();
        }
    }
}

void BanditBetsCoins::OnCloned(const Engine::CloneMap& map) {
    coinsTF = map.Map(coinsTF);
    betTF = map.Map(betTF);
    animator = map.Map(animator);
}

}  // namespace Varko::Bandit
