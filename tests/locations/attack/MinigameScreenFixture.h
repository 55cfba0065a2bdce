#pragma once
// The attack and raid controllers with the view context of their screens and result windows:
// the build screen's context plus the controllers, the premium state, the VIP offer, the
// interstitials and the raid result window, recorded.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/actions/ActionQueue.h"
#include "core/features/IPremiumMode.h"
#include "core/views/framework/Contexts.h"
#include "engine/tween/Tween.h"
#include "assets/config/FieldItemSetAsset.h"
#include "engine/scene/SceneManager.h"
#include "locations/attack/ActionAttack.h"
#include "locations/attack/IAttackScreenContext.h"
#include "locations/attack/IMinigameResultContext.h"
#include "locations/field/FieldController.h"
#include "locations/field/templates/FieldTemplates.h"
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

/// The build screen's view context plus what the attack and raid screens and the result windows
/// reach; the attack screen's windows and log-on are recorded.
class ResultViewContext final : public BuildViewContext,
                                public Varko::Locations::IMinigameResultContext,
                                public Varko::Locations::IAttackScreenContext {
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
    std::int64_t PlayerLevelScore() override { return levelScore; }
    bool IsFacebookLoggedIn() override { return facebookLoggedIn; }
    bool HasFriendsPermission() override { return friendsPermission; }
    void AddFriendsPermission() override { windows.emplace_back("AddFriendsPermission"); }
    Varko::Services::FacebookFriends* FacebookFriendsOrNull() override { return friends; }
    void SocialLoginFacebook() override { windows.emplace_back("SocialLoginFacebook"); }
    void ShowAttackResultPopup() override { windows.emplace_back("AttackResult"); }
    void ShowAttackFriendsPopup() override { windows.emplace_back("AttackFriends"); }
    void ShowLoginFacebookSuggwstion() override { windows.emplace_back("LoginFacebookSuggestion"); }
    void ShowRevengePopup() override { windows.emplace_back("Revenge"); }
    void ChangeSortingLayerRecursive(Engine::GameObject&, std::string_view, std::string_view) override {}

    Varko::Locations::ActionAttack* attack = nullptr;
    Varko::Locations::ActionRaid* raid = nullptr;
    FakePremium premium;
    std::vector<Varko::Ads::InterstitialPlacement> interstitials;
    int vipOffers = 0;
    std::function<void()> vipClosed;
    std::vector<bool> raidResults;
    std::int64_t levelScore = 0;
    bool facebookLoggedIn = false;
    bool friendsPermission = false;
    Varko::Services::FacebookFriends* friends = nullptr;
    /// The windows opened and the log-on steps taken, in order.
    std::vector<std::string> windows;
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
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(results);
        Varko::Framework::Contexts::Register<Varko::Locations::ILocationsViewContext>(results);
        Varko::Framework::Contexts::Register<Varko::Locations::IBuildScreenContext>(results);
        Varko::Framework::Contexts::Register<Varko::Locations::IMapContext>(results);
        Varko::Framework::Contexts::Register<Varko::Locations::IMinigameResultContext>(results);
        Varko::Framework::Contexts::Register<Varko::Locations::IAttackScreenContext>(results);
    }
    /// The screen of template `path` with the program's field (building views of `set`, when
    /// given), after its first frame and the clouds.
    template <typename Screen>
    Screen& OpenScreen(const char* path, std::shared_ptr<Varko::Locations::FieldItemSetAsset> set = nullptr) {
        Engine::GameObject* root = Engine::Object::Instantiate(*Engine::Templates::Find(path));
        auto* screen = root->GetComponent<Screen>();
        Engine::GameObject* field =
            Engine::Object::Instantiate(*Engine::Templates::Find(Varko::Locations::FieldTemplates::FIELD), screen->FieldContainer.Get());
        screen->Field = field->GetComponent<Varko::Locations::FieldController>();
        if (set) screen->Field->Configure(std::move(set));
        screen->FieldObject = field;
        Frame();
        minigameQueue.Bump();  // after the clouds
        return *screen;
    }

    // The windows reach the view context and the controllers when they go: the scene goes first.
    ~MinigameScreenTest() override { player.reset(); }

    ResultViewContext results;
    Varko::Core::ActionQueue minigameQueue{context.counters};
    Varko::Locations::ActionAttack attack{context.counters, client, users, minigameQueue, navigation, journal};
    Varko::Locations::ActionRaid raid{context.counters, client, users, {}, minigameQueue, navigation, journal};
};

}  // namespace VarkoTest
