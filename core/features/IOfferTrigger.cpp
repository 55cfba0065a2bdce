/*
 * Converts offer triggers to names and back through one table, with a linear search for parsing.
 */
#include "core/features/IOfferTrigger.h"

#include <array>

namespace Varko::Features {

namespace {

// Entries must stay in the order of the enumerators' values, 0 to 9: position 6 is LevelUp both
// ways.
constexpr std::array<std::string_view, 10> kNames = {"None",    "SessionStart", "NoEnergy", "NoCoins",     "NoDiamonds",
                                                     "NoCards", "LevelUp",      "EnterMap", "EnterBandit", "BanditAfterMiniGame"};

}  // namespace

std::string ToString(OfferTrigger trigger) {
    // A negative value wraps to a huge index, so the single upper-bound check rejects it too.
    const auto index = static_cast<std::size_t>(trigger);
    return std::string(index < kNames.size() ? kNames[index] : kNames[0]);
}

std::optional<OfferTrigger> TryParseOfferTrigger(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<OfferTrigger>(i);
    }
    return std::nullopt;
}

}  // namespace Varko::Features
