/*
 * Hands the challenge, tournament and competition views the managers they work with. The context
 * owns none of them: it refers to `unique_ptr` variables held elsewhere and reads them on each
 * call, so views see a manager as soon as it is created and null once it is reset. Most of the
 * work is done inline; only the leagues lookup and back navigation live in the source file, as
 * they need the full manager types.
 */
#pragma once
// What the scene components behind `Challenges::IChallengesViewContext` reach of the game context.

#include <memory>

#include "challenges/IChallengesViewContext.h"

namespace Varko::Navigation {
// Forward declarations keep the manager headers out of every file that includes this one. They
// suffice because nothing here dereferences a manager or destroys one.
class NavigationManager;
}
namespace Varko::Framework::Users {
class UserInfoManager;
}
namespace Varko::Features {
class IBonusHolder;
class IPersonalEvents;
class IPromoController;
class IShop;
}  // namespace Varko::Features
namespace Varko::Framework {
class ScreenTimeManager;
}
namespace Varko::Ads {
class Interstitials;
}
namespace Varko::Tournament {
class TournamentController;
}
namespace Varko::MiniTournament {
class MiniTournamentController;
}
namespace Varko::Competition {
class CompetitionManager;
}
namespace Varko::Core {

class ConfigManager;
class PopUpFactory;

/// `Challenges::IChallengesViewContext` over the managers `GameContext` owns. It reaches `ConfigManager`,
/// `PopUpFactory`, `NavigationManager`, `UserInfoManager`, `IBonusHolder`, `IShop`, `ScreenTimeManager`,
/// `IPromoController`, `IPersonalEvents`, `Interstitials`, `TournamentController`, `MiniTournamentController`,
/// `CompetitionManager`. Each getter answers null while its manager does not exist. Made and registered once by the
/// game context; main thread only.
class ChallengesContext final : public Challenges::IChallengesViewContext {
public:
    // Takes references to the pointers rather than the managers, so it can run before any of them
    // is created. The variables passed in must stay at the same address and outlive this object.
    // All the parameters have distinct types, so swapping two arguments fails to compile instead
    // of mixing up managers.
    ChallengesContext(const std::unique_ptr<Core::ConfigManager>& configManager,
                      const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
                      const std::unique_ptr<Navigation::NavigationManager>& navigationManager,
                      const std::unique_ptr<Framework::Users::UserInfoManager>& userInfoManager,
                      const std::unique_ptr<Features::IBonusHolder>& shopBonusHolder,
                      const std::unique_ptr<Features::IShop>& premiumShop,
                      const std::unique_ptr<Framework::ScreenTimeManager>& screenTimeManager,
                      const std::unique_ptr<Features::IPromoController>& promo,
                      const std::unique_ptr<Features::IPersonalEvents>& personalEvents,
                      const std::unique_ptr<Ads::Interstitials>& interstitials,
                      const std::unique_ptr<::Varko::Tournament::TournamentController>& tournament,
                      const std::unique_ptr<::Varko::MiniTournament::MiniTournamentController>& miniTournament,
                      const std::unique_ptr<::Varko::Competition::CompetitionManager>& competitionManager)
        : configManager(configManager),
          popUpFactory(popUpFactory),
          navigationManager(navigationManager),
          userInfoManager(userInfoManager),
          shopBonusHolder(shopBonusHolder),
          premiumShop(premiumShop),
          screenTimeManager(screenTimeManager),
          promo(promo),
          personalEvents(personalEvents),
          interstitials(interstitials),
          tournament(tournament),
          miniTournament(miniTournament),
          competitionManager(competitionManager) {}

    // Raw pointers from these getters carry no ownership: callers must not delete them, and should
    // ask again rather than keep them across a point where the owner could reset the manager.
    [[nodiscard]] ::Varko::Tournament::TournamentController* TournamentOrNull() override { return tournament.get(); }
    // Unlike the other getters, this returns a `shared_ptr`, so a description already obtained
    // stays valid even if the config manager goes away. Null has two causes: there is no config
    // manager, or the asset was not found.
    [[nodiscard]] std::shared_ptr<const ::Varko::Tournament::TournamentLeaguesDesc> TournamentLeaguesOrNull() override;
    [[nodiscard]] ::Varko::MiniTournament::MiniTournamentController* MiniTournamentOrNull() override {
        return miniTournament.get();
    }
    [[nodiscard]] Features::IPersonalEvents* PersonalEventsOrNull() override { return personalEvents.get(); }
    [[nodiscard]] Framework::Users::UserInfoManager* UserInfoManagerOrNull() override { return userInfoManager.get(); }
    // Returns the general `popUpFactory`; only the name in the interface is specific to
    // challenges.
    [[nodiscard]] Core::PopUpFactory* ChallengesPopUpFactoryOrNull() override { return popUpFactory.get(); }
    [[nodiscard]] Competition::CompetitionManager* CompetitionManagerOrNull() override {
        return competitionManager.get();
    }
    // Served from `shopBonusHolder`, so the bonuses seen here are those of the object bound under
    // that name, not a separate store for scores.
    [[nodiscard]] Features::IBonusHolder* ScoreBonusesOrNull() override { return shopBonusHolder.get(); }
    [[nodiscard]] Features::IPromoController* PromosOrNull() override { return promo.get(); }
    // Served from `premiumShop`.
    [[nodiscard]] Features::IShop* ChallengeShopOrNull() override { return premiumShop.get(); }
    [[nodiscard]] Framework::ScreenTimeManager* ScreenTimeOrNull() override { return screenTimeManager.get(); }
    [[nodiscard]] Ads::Interstitials* InterstitialsOrNull() override { return interstitials.get(); }
    // Does nothing without a navigation manager, so callers need no check of their own.
    void NavigateBack() override;

private:
    // Each member aliases a pointer owned elsewhere, and destroying this context leaves the
    // managers untouched. `const` applies to the `unique_ptr`, so this class cannot reset or
    // replace a manager, yet it can still hand out non-const access to it.
    const std::unique_ptr<Core::ConfigManager>& configManager;
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<Navigation::NavigationManager>& navigationManager;
    const std::unique_ptr<Framework::Users::UserInfoManager>& userInfoManager;
    const std::unique_ptr<Features::IBonusHolder>& shopBonusHolder;
    const std::unique_ptr<Features::IShop>& premiumShop;
    const std::unique_ptr<Framework::ScreenTimeManager>& screenTimeManager;
    const std::unique_ptr<Features::IPromoController>& promo;
    const std::unique_ptr<Features::IPersonalEvents>& personalEvents;
    const std::unique_ptr<Ads::Interstitials>& interstitials;
    // The tournament, mini tournament and competition managers are separate pointers, so one can
    // be null while the others exist; check each one on its own.
    const std::unique_ptr<::Varko::Tournament::TournamentController>& tournament;
    const std::unique_ptr<::Varko::MiniTournament::MiniTournamentController>& miniTournament;
    const std::unique_ptr<::Varko::Competition::CompetitionManager>& competitionManager;
};

}  // namespace Varko::Core
