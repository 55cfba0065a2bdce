#pragma once
// The "bandit" section of the client configuration: the slot machines' bets.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"

namespace Varko::Bandit {

/// One energy tier of the main slot machine's bets. Keys are the field names.
struct BanditBets {
    /// The lowest energy at which the tier applies.
    std::int32_t Energy = 0;
    /// The tier's bets in offer order; the last is its highest.
    std::vector<std::int32_t> Bets;
};

/// Declared beside the tiers; no configuration field holds it.
struct BanditBetAddons {
    std::int32_t energy = 0;
    std::vector<std::int32_t> bets;
};

/// Field names are the JSON keys; a missing key keeps the default (empty).
struct BanditClientConfig {
    /// One location whose slot machine every player gets; empty: the player's own.
    std::string useOneBandit;
    std::vector<std::int32_t> challengeBets;
    std::vector<BanditBets> energyBets;
    /// The main slot machine's bets while a "promo_max_bet" promo runs.
    std::vector<std::int32_t> promoMaxEnergyBets;
};

void ReadJson(const Engine::Json::Value& object, BanditBets& tier);
void ReadJson(const Engine::Json::Value& object, BanditClientConfig& config);

}  // namespace Varko::Bandit
