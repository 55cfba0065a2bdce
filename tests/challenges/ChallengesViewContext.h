/*
 * Serves the scene components under test as one object behind three context interfaces. A getter
 * returns either a public pointer that a fixture or test fills in, or a fixed null. The pointers
 * are read at the time of the call, so a test can set one after the context has been registered,
 * and a service left unset simply looks absent.
 */
#pragma once
// What the challenges' scene components reach in the tests: the fixture's managers.

#include "challenges/IChallengesViewContext.h"
#include "core/views/framework/IViewContext.h"
#include "widgets/WidgetContext.h"

namespace VarkoTest {

class ChallengesViewContext final : public Varko::Framework::IViewContext,
                                    public Varko::Framework::IWidgetContext,
                                    public Varko::Challenges::IChallengesViewContext {
public:
    // Fixed nulls such as this one cannot be changed from a test: the components have to run
    // without these services.
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return nullptr; }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return effects; }
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return counters; }
    // The id is ignored, so no channel is found whichever one is asked for.
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Tournament::TournamentController* TournamentOrNull() override { return tournament; }
    // Unlike the raw pointers, this hands out a share of the ownership, so a caller may keep the
    // description after the field is replaced.
    std::shared_ptr<const Varko::Tournament::TournamentLeaguesDesc> TournamentLeaguesOrNull() override { return leagues; }
    Varko::MiniTournament::MiniTournamentController* MiniTournamentOrNull() override { return miniTournament; }
    Varko::Features::IPersonalEvents* PersonalEventsOrNull() override { return personalEvents; }
    Varko::Framework::Users::UserInfoManager* UserInfoManagerOrNull() override { return users; }
    Varko::Core::PopUpFactory* ChallengesPopUpFactoryOrNull() override { return factory; }
    Varko::Competition::CompetitionManager* CompetitionManagerOrNull() override { return competition; }
    Varko::Features::IBonusHolder* ScoreBonusesOrNull() override { return bonuses; }
    Varko::Features::IPromoController* PromosOrNull() override { return promos; }
    Varko::Features::IShop* ChallengeShopOrNull() override { return shop; }
    Varko::Framework::ScreenTimeManager* ScreenTimeOrNull() override { return nullptr; }
    Varko::Ads::Interstitials* InterstitialsOrNull() override { return nullptr; }
    // Only counts, so a test can tell how often a component asked to go back without a screen
    // being left.
    void NavigateBack() override { ++navigatedBack; }

    // Raw pointers are borrowed: what they point to must outlive the use of this context, and
    // nothing is deleted here.
    Varko::Core::Counters* counters = nullptr;
    Varko::Tournament::TournamentController* tournament = nullptr;
    std::shared_ptr<const Varko::Tournament::TournamentLeaguesDesc> leagues;
    Varko::MiniTournament::MiniTournamentController* miniTournament = nullptr;
    Varko::Features::IPersonalEvents* personalEvents = nullptr;
    Varko::Framework::Users::UserInfoManager* users = nullptr;
    Varko::Core::PopUpFactory* factory = nullptr;
    Varko::Features::IBonusHolder* bonuses = nullptr;
    Varko::Features::IPromoController* promos = nullptr;
    Varko::Effects::EffectSystem* effects = nullptr;
    Varko::Competition::CompetitionManager* competition = nullptr;
    Varko::Features::IShop* shop = nullptr;
    int navigatedBack = 0;
};

}  // namespace VarkoTest
