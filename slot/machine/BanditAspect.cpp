/*
 * Reads one slot machine's settings from its server item and sends the player's requests back as
 * actions. Price and reel strips are parsed through caches, which OnUpdate must drop when the item
 * changes. The actions return no result.
 */
#include "slot/machine/BanditAspect.h"

#include <algorithm>
#include <string_view>

#include "engine/Log.h"
#include "server/items/ActionArgs.h"
#include "server/items/Item.h"

namespace Varko::Bandit {

namespace Enums = BrisenKovald::Enums;
using ServerItem = BrisenKovald::Server::Item;

BanditAspect::BanditAspect()
    : priceCache("priceType", "priceNum"), standardBarrel(&ReadStandardBarrelOp), customBarrel(&ReadCustomBarrelOp) {}

Features::ChallengeId BanditAspect::ChallengeId() const { return Features::ChallengeId(Item().GetNum("cid", 0)); }

// The custom strip wins as soon as it has one entry. The reference points into a cache, so copy
// the strip if it must outlive an update.
const std::vector<BanditSlot>& BanditAspect::Barrel() {
    const auto& custom = customBarrel.Get(Item());
    return custom.empty() ? standardBarrel.Get(Item()) : custom;
}

std::int32_t BanditAspect::MaxBet() const { return Item().Num1(); }

const BrisenKovald::Server::ItemUnit& BanditAspect::Price() { return priceCache.Get(Item()); }

// An item that stores 0 or less still gives a bet of 1.
std::int32_t BanditAspect::LastBet() const { return std::max(1, Item().Num2()); }

void BanditAspect::Spin(std::int32_t bet) { ApplyAction(Enums::ActionChoice::Activate, bet); }

void BanditAspect::SetupFriend(const std::string& socialId, std::int64_t gameId) {
    ApplyAction(BrisenKovald::Server::ActionArgs().WithChoice(Enums::ActionChoice::Collect).WithArg3(gameId).WithName(socialId));
}

void BanditAspect::CheatSpin(std::int32_t bet, const std::vector<BanditSlot>& symbols) {
    std::vector<std::int32_t> numbers;
    numbers.reserve(symbols.size());
    // Symbols travel as their enum numbers, in the given order.
    for (const BanditSlot symbol : symbols) numbers.push_back(static_cast<std::int32_t>(symbol));
    ApplyAction(BrisenKovald::Server::ActionArgs().WithChoice(Enums::ActionChoice::Cheat).WithArg1(bet).WithArgsList(numbers));
}

void BanditAspect::OnUpdate() {
    priceCache.Invalidate();
    customBarrel.Invalidate();
    (void)customBarrel.Get(Item());
    // Called last, so whoever the base class tells finds the price and custom strip already
    // renewed.
    AspectBase::OnUpdate();
}

// Cuts the text at its commas, so the strip has one symbol more than there are commas. A bad piece
// becomes a coin instead of being dropped, which keeps the later positions in place.
std::vector<BanditSlot> BanditAspect::ReadStandardBarrelOp(const ServerItem& item) {
    const auto& text = item.Descriptor().GetById("barrel").Str;
    if (!text || text->empty()) {
        Engine::Log::Error("[BanditAspect] No barrel info");
        return {BanditSlot::Coin};
    }
    std::vector<BanditSlot> strip;
    std::string_view rest(*text);
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        BanditSlot slot = BanditSlot::Coin;
        if (!Enums::TryParse(piece, slot)) {
            Engine::Log::Error("[BanditAspect] Can't parse slot '" + std::string(piece) + "'");
            slot = BanditSlot::Coin;
        }
        strip.push_back(slot);
        // The last piece must leave here: npos + 1 wraps to 0, remove_prefix would then remove
        // nothing and the loop would never end.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return strip;
}

// Gives one symbol per number. An empty list gives an empty strip, which makes Barrel use the
// standard one.
std::vector<BanditSlot> BanditAspect::ReadCustomBarrelOp(const ServerItem& item) {
    std::vector<BanditSlot> strip;
    strip.reserve(static_cast<std::size_t>(item.GetNums().size()));
    for (const std::int32_t value : item.GetNums()) {
        // A number outside the symbols would later index sprite tables: it shows a coin.
        const auto slot = static_cast<BanditSlot>(value);
        if (!Enums::IsDefined(slot)) {
            Engine::Log::Error("[BanditAspect] Can't parse slot '" + std::to_string(value) + "'");
            strip.push_back(BanditSlot::Coin);
        } else {
            strip.push_back(slot);
        }
    }
    return strip;
}

}  // namespace Varko::Bandit
