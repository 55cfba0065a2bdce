/*
 * Fills the bandit settings from JSON; the macro takes the member names as keys, so renaming a
 * member changes the accepted configuration.
 */
#include "slot/machine/BanditClientConfig.h"

#include "core/config/JsonFields.h"

namespace Varko::Bandit {

void ReadJson(const Engine::Json::Value& object, BanditBets& tier) {
    VARKO_READ_JSON_FIELDS(object, tier, Energy, Bets);
}

void ReadJson(const Engine::Json::Value& object, BanditClientConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, useOneBandit, challengeBets, energyBets, promoMaxEnergyBets);
}

}  // namespace Varko::Bandit
