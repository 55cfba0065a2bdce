#pragma once
// What the challenges' and competitions' scene components reach of the game context.

#include <memory>

namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Ads {
class Interstitials;
}
namespace Varko::Framework {
class ScreenTimeManager;
}
namespace Varko::Tournament {
class TournamentController;
class TournamentLeaguesDesc;
}
namespace Varko::MiniTournament {
class MiniTournamentController;
}
namespace Varko::Features {
class IBonusHolder;
class IShop;
class IPersonalEvents;
class IPromoController;
}
namespace Varko::Framework::Users {
class UserInfoManager;
}
namespace Varko::Competition {
class CompetitionManager;
}

namespace Varko::Challenges {

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the components find it there with `Contexts::Find`. Each getter is null
/// while its manager does not exist.
class IChallengesViewContext {
public:
    virtual ~IChallengesViewContext() = default;
    [[nodiscard]] virtual Tournament::TournamentController* TournamentOrNull() = 0;
    /// The leagues' cups and names (`ConfigManager::GetTournamentLeaguesDesc`); null while no
    /// loaded bundle holds them (and in a context without them).
    [[nodiscard]] virtual std::shared_ptr<const Tournament::TournamentLeaguesDesc> TournamentLeaguesOrNull() { return nullptr; }
    [[nodiscard]] virtual MiniTournament::MiniTournamentController* MiniTournamentOrNull() = 0;
    [[nodiscard]] virtual Features::IPersonalEvents* PersonalEventsOrNull() = 0;
    [[nodiscard]] virtual Framework::Users::UserInfoManager* UserInfoManagerOrNull() = 0;
    [[nodiscard]] virtual Core::PopUpFactory* ChallengesPopUpFactoryOrNull() = 0;
    [[nodiscard]] virtual Competition::CompetitionManager* CompetitionManagerOrNull() = 0;
    /// The running timed bonuses (the score factor boosts the tournament points).
    [[nodiscard]] virtual Features::IBonusHolder* ScoreBonusesOrNull() = 0;
    [[nodiscard]] virtual Features::IPromoController* PromosOrNull() = 0;
    /// The shop as the challenge pop-ups buy the battle pass.
    [[nodiscard]] virtual Features::IShop* ChallengeShopOrNull() = 0;
    /// The screen-time metrics and the interstitials of the challenge's location.
    [[nodiscard]] virtual Framework::ScreenTimeManager* ScreenTimeOrNull() = 0;
    [[nodiscard]] virtual Ads::Interstitials* InterstitialsOrNull() = 0;
    /// Leaves the top full-screen content (nothing while the navigation is busy).
    virtual void NavigateBack() = 0;
};

/// The installed context, or null.
[[nodiscard]] IChallengesViewContext* InstalledChallengesContextOrNull();
/// The installed context's managers, or null.
[[nodiscard]] Tournament::TournamentController* InstalledTournamentOrNull();
[[nodiscard]] MiniTournament::MiniTournamentController* InstalledMiniTournamentOrNull();
[[nodiscard]] Competition::CompetitionManager* InstalledCompetitionOrNull();

}  // namespace Varko::Challenges
