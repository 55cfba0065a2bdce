#pragma once
// The attack and raid controllers with the view context of their screens and result windows:
// the build screen's context plus the controllers, the premium state, the VIP offer, the
// interstitials and the raid result window, recorded.

#include <functional>
#include <vector>

#include "core/actions/ActionQueue.h"
#include "core/features/IPremiumMode.h"
#include "engine/tween/Tween.h"
#include "locations/attack/ActionAttack.h"
#include "locations/attack/IMinigameResultContext.h"
#include "locations/raid/ActionRaid.h"
#include "services/ads/InterstitialPlacement.h"
#include "tests/locations/attack/MinigameFixture.h"
#include "tests/locations/build/BuildFixture.h"

namespace VarkoTest {

class FakePremium final : public Varko::Features::IPremiumMode {
public:
    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    [[nodiscard]] bool AdvertBonusActive() const override { return advertBonus; }
    [[nodiscard]] Engine::Event<>& EvChanged() override { return changed; }
    bool enabled = false;
    bool advertBonus = false;
    Engine::Event<> changed;
};

/// The build screen's view context plus what the raid screen and the result windows reach.
class ResultViewContext final : public BuildViewContext, public Varko::Locations::IMinigameResultContext {
public:
    Varko::Locations::ActionAttack* AttackControllerOrNull() override { return attack; }
    Varko::Locations::ActionRaid* RaidControllerOrNull() override { return raid; }
    Varko::Features::IPremiumMode* PremiumStateOrNull() override { return &premium; }
    Varko::Ads::RewardedVideo* RewardedVideoOrNull() override { return nullptr; }
    void TriggerInterstitial(Varko::Ads::InterstitialPlacement placement) override { interstitials.push_back(placement); }
    void ShowVipOffer(std::function<void()> onComplete) override {
        ++vipOffers;
        vipClosed = std::move(onComplete);
    }
    void ShowRaidResultPopup(bool perfectRaid) override { raidResults.push_back(perfectRaid); }

    Varko::Locations::ActionAttack* attack = nullptr;
    Varko::Locations::ActionRaid* raid = nullptr;
    FakePremium premium;
    std::vector<Varko::Ads::InterstitialPlacement> interstitials;
    int vipOffers = 0;
    std::function<void()> vipClosed;
    std::vector<bool> raidResults;
};

class MinigameScreenTest : public MinigameTest {
protected:
    MinigameScreenTest() {
        Engine::TweenManager::Default().AttachToPlayer(*player);
        results.counters = &context.counters;
        results.locations = &locations;
        results.fieldItems = &fieldItems;
        results.attack = &attack;
        results.raid = &raid;
        results.queue = &minigameQueue;
        Varko::Framework::GameBehaviour::SetContext(&results);
    }
    // The windows reach the view context and the controllers when they go: the scene goes first.
    ~MinigameScreenTest() override { player.reset(); }

    ResultViewContext results;
    Varko::Core::ActionQueue minigameQueue{context.counters};
    Varko::Locations::ActionAttack attack{context.counters, client, users, minigameQueue, navigation, journal};
    Varko::Locations::ActionRaid raid{context.counters, client, users, {}, minigameQueue, navigation, journal};
};

}  // namespace VarkoTest
