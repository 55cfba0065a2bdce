#include "slot/machine/BanditClientConfig.h"

#include "engine/json/Json.h"

namespace Varko::Bandit {

void ReadJson(const Engine::Json::Value& object, BanditBets& tier) {
    Engine::Json::Read(object, "Energy", tier.Energy);
    Engine::Json::Read(object, "Bets", tier.Bets);
}

void ReadJson(const Engine::Json::Value& object, BanditClientConfig& config) {
    Engine::Json::Read(object, "useOneBandit", config.useOneBandit);
    Engine::Json::Read(object, "challengeBets", config.challengeBets);
    Engine::Json::Read(object, "energyBets", config.energyBets);
    Engine::Json::Read(object, "promoMaxEnergyBets", config.promoMaxEnergyBets);
}

}  // namespace Varko::Bandit
