#pragma once
// Names of the game-wide counters.

#include <cstdint>
#include <string>

namespace Varko::Core {

/// One counter of `Counters`. Each is set, raised or lowered by the code that owns the matching
/// state (pop-ups, navigation, animations, minigames, the player's resources); values 10, 22 and
/// 24 name no counter.
enum class CounterID : std::int32_t {
    None = 0,
    NumNavigationTasks = 1,
    NumActivePopUps = 2,
    NumBuildPopUps = 3,
    NumImportantAnimations = 4,
    NumPrizePopups = 5,
    NumPendingMinigames = 6,
    NumActiveMinigames = 7,
    NumLevelUpPopups = 8,
    PlayerLevel = 9,
    PlayerCoins = 11,
    PlayerDiamonds = 12,
    PlayerEnergy = 13,
    PlayerShields = 14,
    LocationBuild = 15,
    NumGlobalMap = 16,
    NumWaitingAdRewards = 17,
    NumAdWindow = 18,
    NumVipOfferFromMinigames = 19,
    NumVipOfferFromAutorepair = 20,
    NumLocationUpgradeWindows = 21,
    NumActiveNotifications = 23,
    NumActiveAutoOffers = 25,
};

/// The largest declared value; `Counters` keeps one slot for every value up to it.
inline constexpr std::int32_t kMaxCounterIDValue = 25;

/// The member's name, or the decimal value for a number that names no counter.
[[nodiscard]] std::string ToString(CounterID counter);

/// Whether the value names a declared counter (`None` included).
[[nodiscard]] bool IsDefined(CounterID counter);

}  // namespace Varko::Core
