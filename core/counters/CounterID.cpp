/*
 * Maps counters to their names through one switch, which also decides what counts as declared.
 * Both public functions rest on it, so a name and `IsDefined` cannot disagree.
 */
#include "core/counters/CounterID.h"

namespace Varko::Core {
namespace {

// A new counter needs its case here as well as in the enum; otherwise it prints as a number and
// counts as undeclared. The pointers refer to string literals, so they stay valid for the whole
// run.
const char* NameOrNull(CounterID counter) {
    switch (counter) {
        case CounterID::None: return "None";
        case CounterID::NumNavigationTasks: return "NumNavigationTasks";
        case CounterID::NumActivePopUps: return "NumActivePopUps";
        case CounterID::NumBuildPopUps: return "NumBuildPopUps";
        case CounterID::NumImportantAnimations: return "NumImportantAnimations";
        case CounterID::NumPrizePopups: return "NumPrizePopups";
        case CounterID::NumPendingMinigames: return "NumPendingMinigames";
        case CounterID::NumActiveMinigames: return "NumActiveMinigames";
        case CounterID::NumLevelUpPopups: return "NumLevelUpPopups";
        case CounterID::PlayerLevel: return "PlayerLevel";
        case CounterID::PlayerCoins: return "PlayerCoins";
        case CounterID::PlayerDiamonds: return "PlayerDiamonds";
        case CounterID::PlayerEnergy: return "PlayerEnergy";
        case CounterID::PlayerShields: return "PlayerShields";
        case CounterID::LocationBuild: return "LocationBuild";
        case CounterID::NumGlobalMap: return "NumGlobalMap";
        case CounterID::NumWaitingAdRewards: return "NumWaitingAdRewards";
        case CounterID::NumAdWindow: return "NumAdWindow";
        case CounterID::NumVipOfferFromMinigames: return "NumVipOfferFromMinigames";
        case CounterID::NumVipOfferFromAutorepair: return "NumVipOfferFromAutorepair";
        case CounterID::NumLocationUpgradeWindows: return "NumLocationUpgradeWindows";
        case CounterID::NumActiveNotifications: return "NumActiveNotifications";
        case CounterID::NumActiveAutoOffers: return "NumActiveAutoOffers";
    }
    // Reached by numbers without a case, which the enum can hold because its underlying type is
    // fixed, for example after a cast from JSON.
    return nullptr;
}

}  // namespace

std::string ToString(CounterID counter) {
    const char* name = NameOrNull(counter);
    // 11 gives "PlayerCoins", while 10, which has no case, gives "10".
    return name != nullptr ? std::string(name) : std::to_string(static_cast<std::int32_t>(counter));
}

bool IsDefined(CounterID counter) { return NameOrNull(counter) != nullptr; }

}  // namespace Varko::Core
