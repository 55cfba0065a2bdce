/*
 * Supplies a fixture in which the controller and its views run against recording fakes instead of
 * the real services. A view asks the context for a service, and the context answers with members
 * of the fixture, so a test changes those members to steer the view and reads them to see what it
 * asked for. Videos and VIP offers keep their completion callbacks unrun, which lets the test
 * choose when they finish and with what outcome. The context is registered in shared static
 * places, so the fixture has to be constructed before a view looks it up.
 */
#pragma once
// The collect minigame's views over the scripted link: the controller as the game context makes
// it, the code-built templates, and a context that hands the views the player's data, the hints,
// the VIP mode, the navigation back, the interstitials, the VIP offer and the rewarded videos.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/features/ICollectingNavigation.h"
#include "core/features/IHints.h"
#include "core/features/IPlayerData.h"
#include "core/features/IPremiumMode.h"
#include "core/views/framework/Contexts.h"
#include "engine/physics/Physics2D.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/collecting/CollectingController.h"
#include "services/ads/InterstitialPlacement.h"
#include "services/ads/RewardVideoPlacement.h"
#include "tests/widgets/ScriptedClientTest.h"

namespace VarkoTest {

// Member order matters: the controller uses the navigation, and the context points back into the
// whole fixture, so the context is declared last and destroyed first.
class CollectingTest : public ScriptedClientTest {
protected:
    class Player final : public Varko::Features::IPlayerData {
    public:
        bool CanSpend(const BrisenKovald::Server::ItemUnit& cost) const override { return Count(cost.PackedType()) >= cost.Num(); }
        std::int64_t GetConsumableItemCount(std::int32_t packedType) const override { return Count(packedType); }
        std::int64_t ToolAmount(BrisenKovald::Enums::ItemType type) const override { return Count(static_cast<std::int32_t>(type)); }
        // The count is stored before the event is raised, so a listener that reads the player's
        // data inside the event gets the new value. The event is raised even when the count does
        // not change.
        void Set(BrisenKovald::Enums::ItemType type, std::int64_t count) {
            counts[static_cast<std::int32_t>(type)] = count;
            EvConsumableItemChanged.Invoke(static_cast<std::int32_t>(type), count);
        }

    private:
        // A type that was never set counts as 0, so a test starts with an empty inventory.
        std::int64_t Count(std::int32_t packedType) const {
            const auto found = counts.find(packedType);
            return found != counts.end() ? found->second : 0;
        }
        std::map<std::int32_t, std::int64_t> counts;
    };

    class Hints final : public Varko::Features::IHints {
    public:
        // Answers true for the noAds key alone, and then only while the flag is set; any other key
        // is inactive.
        bool CheckHintActive(std::string_view key) const override { return key == "noAds" && noAds; }
        void KillHint(std::string_view) override {}
        bool noAds = false;
    };

    class Premium final : public Varko::Features::IPremiumMode {
    public:
        // Setting enabled does not raise the event. A test that wants the views to react has to
        // invoke changed as well.
        bool IsEnabled() const override { return enabled; }
        Engine::Event<>& EvChanged() override { return changed; }
        bool enabled = false;
        Engine::Event<> changed;
    };

    /// Records the navigations; none runs a transition.
    class Navigation final : public Varko::Features::ICollectingNavigation {
    public:
        // The call is recorded and an empty handle returned, so there is no routine for the
        // controller to wait on.
        Engine::RoutineHandle NavigateToCollecting(bool resumption) override {
            calls.push_back(resumption);
            return {};
        }
        std::vector<bool> calls;
    };

    class Context final : public WidgetContext, public Varko::Minigames::IMinigamesViewContext {
    public:
        // The parameter hides the member of the same name, so the base is built from the parameter
        // while the reference member is not yet bound.
        explicit Context(CollectingTest& test) : WidgetContext(test.context, test.localization, test.effects, test.audio), test(test) {}
        Varko::VarkoBox::VarkoBoxController* VarkoBoxControllerOrNull() override { return nullptr; }
        Varko::Shop::ShopController* ShopControllerOrNull() override { return nullptr; }
        void TriggerInterstitial(Varko::Ads::InterstitialPlacement placement) override { test.interstitials.push_back(placement); }
        Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return nullptr; }
        bool TutorialActive() override { return false; }
        Varko::Collecting::CollectingController* CollectingOrNull() override { return &test.collecting; }
        Varko::Features::IPlayerData* FeaturePlayerDataOrNull() override { return &test.playerData; }
        Varko::Features::IHints* HintsOrNull() override { return &test.hints; }
        Varko::Features::IPremiumMode* PremiumStateOrNull() override { return &test.premium; }
        void NavigateBack() override { ++test.navigatedBack; }
        // The callback is kept and not run, so the offer stays open until the test calls it.
        void ShowVipOffer(std::function<void()> onComplete) override { test.vipOffers.push_back(std::move(onComplete)); }
        // Returning true reports that the video has started. The outcome comes later, when the
        // test calls the stored callback with true for watched or false.
        bool ShowRewardedVideo(Varko::Ads::RewardVideoPlacement placement, std::function<void(bool)> onComplete) override {
            test.videos.emplace_back(placement, std::move(onComplete));
            return true;
        }

    private:
        CollectingTest& test;
    };

    CollectingTest() {
        // The members are complete before this body runs, so the address of the context is valid
        // here. The same object is registered under both of its interfaces, because views look it
        // up by interface type.
        Varko::Framework::GameBehaviour::SetContext(&views);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(views);
        Varko::Framework::Contexts::Register<Varko::Minigames::IMinigamesViewContext>(views);
    }
    ~CollectingTest() override {
        // The default tween manager is shared, so its tweens are ended first, before the objects
        // they may still be moving go with the player. The physics is cleared last.
        Engine::TweenManager::Default().KillAll();
        player.reset();
        Engine::Physics2D::Reset();
    }

    Player playerData;
    Hints hints;
    Premium premium;
    Navigation navigation;
    std::vector<Varko::Ads::InterstitialPlacement> interstitials;
    int navigatedBack = 0;
    std::vector<std::function<void()>> vipOffers;
    std::vector<std::pair<Varko::Ads::RewardVideoPlacement, std::function<void(bool)>>> videos;
    // The started callback answers true from the beginning and the host callback gives null, so
    // there is no component to run the controller's routines on.
    Varko::Collecting::CollectingController collecting{context.counters, client, queue, navigation, assets, [] { return true; },
                                                       [] { return nullptr; }};
    Context views{*this};
};

}  // namespace VarkoTest
