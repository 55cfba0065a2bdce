/*
 * Runs the advertising views against real reward, video and offerwall managers, with a fake
 * provider and a scripted context in place of the game. The fixture points the context at its
 * managers and installs it as the context of the behaviours before a test makes a view. Items put
 * in or removed through the base fixture reach the buttons through the managers, while hint and
 * tool changes need a flag set and then its event invoked. Views are wired on an inactive holder,
 * activated, and destroyed before the managers they listen to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "core/views/framework/Contexts.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "core/counters/Counters.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "server/items/ItemOrBonus.h"
#include "services/ads/AdvRewardActors.h"
#include "services/ads/Offerwall.h"
#include "services/ads/OfferwallProviderIronSource.h"
#include "services/ads/RewardedVideo.h"
#include "widgets/ads/AdsViewContext.h"
#include "widgets/ads/AdvCoinsButton.h"
#include "widgets/ads/AdvEnergyButton.h"
#include "widgets/ads/OfferwallAvailabilityChecker.h"
#include "widgets/ads/OfferwallButton.h"
#include "widgets/ads/OfferwallRewardPopup.h"
#include "popups/templates/PopUpTemplates.h"
#include "tests/services/ads/AdsFixture.h"
#include "tests/support/assets/GroupShown.h"

namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Server::ItemOrBonus;
using Varko::Core::CounterID;

/// The view framework's managers of the pop-up fixture, plus the advertising managers and a
/// scriptable hint, tools and location state.
class AdsViewContext final : public Varko::Framework::IViewContext, public Varko::Ads::IAdsViewContext {
public:
    // Keeps a reference, so the base context must outlive this one.
    explicit AdsViewContext(Varko::Framework::IViewContext& base) : base(base) {}

    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    // The tests read NumAdWindow and NumWaitingAdRewards from the fixture's own context, so the
    // counters must be that same object and not a second set.
    Varko::Core::Counters* CountersOrNull() override { return base.CountersOrNull(); }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }

    Varko::Ads::RewardedVideo* RewardedVideoOrNull() override { return video; }
    Varko::Ads::Offerwall* OfferwallOrNull() override { return offerwall; }
    Varko::Ads::IAdvReward* AdvCoinsOrNull() override { return coins; }
    Varko::Ads::IAdvReward* AdvEnergyOrNull() override { return energy; }
    // Another key reads false even while noAds is set. The answer is computed at the call, so
    // changing the flag tells no view until hintChanged is invoked.
    bool IsHintActive(std::string_view key) override { return key == "noAds" && noAds; }
    Engine::Event<const std::string&>* HintChangedOrNull() override { return &hintChanged; }
    // Writes a single field; whatever else the caller has put in the inputs stays as it was.
    void FillLocationInputs(Varko::Ads::AdvCoinsButtonInputs& inputs) override { inputs.activeLocationBuilt = built; }
    Engine::Event<>* RepairToolsChangedOrNull() override { return &toolsChanged; }

    Varko::Framework::IViewContext& base;
    // The four manager pointers own nothing and stay null until the fixture sets them, which a
    // view sees as a game without that manager.
    Varko::Ads::RewardedVideo* video = nullptr;
    Varko::Ads::Offerwall* offerwall = nullptr;
    Varko::Ads::IAdvReward* coins = nullptr;
    Varko::Ads::IAdvReward* energy = nullptr;
    bool noAds = false;
    bool built = false;
    Engine::Event<const std::string&> hintChanged;
    Engine::Event<> toolsChanged;
};

// Owns the managers, the context that exposes them and references to the view holders. Its
// destructor body runs while those members still exist, which is what lets the views unsubscribe
// from live events.
class AdsViewsTest : public VarkoTest::AdsTest {
protected:
    AdsViewsTest() {
        auto owned = std::make_unique<VarkoTest::FakeRewardedProvider>();
        // Taken before the move, because the unique pointer is empty afterwards. The video manager
        // owns the provider from then on, and the tests use this pointer to fire its events.
        provider = owned.get();
        video.Init(std::move(owned), "ad-id");
        ads.video = &video;
        ads.offerwall = &offerwall;
        ads.coins = &coins;
        ads.energy = &energy;
        // Replaces the base fixture's context, so that views made in a test body find the managers
        // set above.
        Varko::Framework::GameBehaviour::SetContext(&ads);
        Varko::Framework::Contexts::Register<Varko::Ads::IAdsViewContext>(ads);
        // The window belongs to this layer: its template is registered as the catalogue does.
        Engine::Templates::Register(Varko::Core::PopUpTemplates::ConfigTemplatePath(Popup::CONFIG_FIELD),
                                    &Popup::BuildTemplate);
        // The factory works from the fixture's config, so the window's field is filled here before
        // any test calls Show.
        Varko::Core::PopUpTemplates::FillGameConfigField(*config, Popup::CONFIG_FIELD);
    }
    using Popup = Varko::Ads::OfferwallRewardPopup;
    /// The views let go of the actors and the context's events before those go.
    ~AdsViewsTest() override {
        for (const auto& made : views) {
            // A test may have destroyed a holder already; its reference then yields null and is
            // skipped.
            if (Engine::GameObject* object = made.Get()) Engine::Object::DestroyImmediate(object);
        }
        // The ads context is a member of this class and dies right after this body, so the static
        // pointer must go back to the base fixture's context first.
        Varko::Framework::GameBehaviour::SetContext(&context);
    }

    /// An inactive holder with the button as its child, so hiding the button leaves the
    /// component live; the test activates it once the view is wired.
    template <typename B>
    B& MakeButton() {
        // The view sits on the holder and the button on the child. A view that hid its own object
        // would be disabled with it and could not hear the event that should show the button
        // again.
        auto* holder = Engine::GameObject::Create("Holder");
        // Switched off before the view is added, so the view is not enabled while its button field
        // is still empty.
        holder->SetActive(false);
        // Recorded for the destructor, which takes the child and the view down with the holder.
        views.emplace_back(holder);
        auto* object = Engine::GameObject::Create("Button", holder);
        object->AddComponent<Engine::RectTransform>();
        auto* view = holder->AddComponent<B>();
        view->button = object->AddComponent<Engine::Button>();
        return *view;
    }

    // One scene frame, then one step of the video manager, so whatever the frame triggered is
    // there when the manager runs.
    void Tick(double seconds = 1.0 / 30.0) {
        Frame(seconds);
        video.Bump();
    }

    /// Plays the requested advert to its end, long enough to count as watched or not.
    void PlayAdvert(bool watched) {
        // The order follows a real advert: a tick lets the request through, the provider reports
        // opened, time passes, then it reports closed. With 31 seconds between the two events the
        // reward is claimed, with 1 second it is not. The last two ticks let the result reach the
        // actions and counters.
        Tick();
        provider->AdOpened.Invoke();
        Tick(watched ? 31 : 1);
        provider->AdClosed.Invoke();
        Tick();
        Tick();
    }

    // Members are destroyed in reverse order, so the context goes before the managers it points
    // to.
    Varko::Ads::RewardedVideo video{client, factory, audio, probe.events};
    Varko::Ads::Offerwall offerwall{client, probe.events};
    Varko::Ads::AdvCoins coins{client};
    Varko::Ads::AdvEnergy energy{client};
    AdsViewContext ads{context};
    VarkoTest::FakeRewardedProvider* provider = nullptr;
    // Non-owning references, which the destructor can test for objects already gone.
    std::vector<Engine::Ref<Engine::GameObject>> views;
};

TEST_F(AdsViewsTest, OfferwallRewardsPopupShowsRewardsAndCollectsOnce) {
    int completions = 0;
    const std::vector<ItemOrBonus> rewards{ItemOrBonus::Unpack(PackedUnit(2, 5)), ItemOrBonus::Unpack(PackedUnit(3, 7))};
    Popup::Show(factory, rewards, [&completions] { ++completions; });

    auto* popup = Find<Varko::Ads::OfferwallRewardPopup>();
    ASSERT_NE(popup, nullptr);
    // The event is recorded by Show itself, before a frame has run.
    EXPECT_EQ(events, std::vector<std::string>{"offer_showed:OfferwallReward"});
    auto* packView = popup->rewardPackView.Get();
    ASSERT_NE(packView, nullptr);
    ASSERT_EQ(packView->ItemOrBonusViews().size(), 2u) << "the rewards show at once";
    EXPECT_EQ(packView->ItemOrBonusViews()[1]->ItemOrBonus()->ToString(), rewards[1].ToString());

    Engine::Button* collect = popup->collectButton.Get();
    ASSERT_NE(collect, nullptr);
    // Click reports whether the click was taken. The window is still appearing here, so the result
    // must be false, and the same click succeeds after Settle.
    EXPECT_FALSE(collect->Click()) << "no collect before the window has shown";
    Settle();
    EXPECT_TRUE(VarkoTest::GroupShown(&collect->GetGameObject()));
    EXPECT_TRUE(collect->Click());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(collect->Click()) << "the claim is sent once";
    Frame(1.0 / 30.0, 2);
    EXPECT_TRUE(VarkoTest::GroupHidden(&collect->GetGameObject())) << "the button goes while the rewards fly home";
    // Calls the handler directly, past the disabled button: the popup itself must guard against a
    // second claim, so the count stays at 1.
    popup->Collect();
    EXPECT_EQ(completions, 1);
    Settle();
    EXPECT_EQ(Find<Varko::Ads::OfferwallRewardPopup>(), nullptr) << "the window closes after the collect";
    EXPECT_EQ(OpenPopUps(), 0);
}

TEST_F(AdsViewsTest, OfferwallRewardsPopupWithoutCompletionJustCloses) {
    // An empty reward list and a null completion are both valid input; the collect button must
    // still take its click and the window must still close.
    Popup::Show(factory, {}, nullptr);
    Settle();
    ASSERT_TRUE(Find<Varko::Ads::OfferwallRewardPopup>()->collectButton->Click());
    Settle();
    EXPECT_EQ(Find<Varko::Ads::OfferwallRewardPopup>(), nullptr);
}

TEST_F(AdsViewsTest, EnergyButtonFollowsTheOfferAndTheNoAdsHint) {
    auto& view = MakeButton<Varko::Ads::AdvEnergyButton>();
    auto* label = view.GetGameObject().AddComponent<Engine::RichTextLabel>();
    // The label sits on the holder, not on the button, so hiding the button leaves it active.
    view.textCount = label;
    view.GetGameObject().SetActive(true);
    Engine::GameObject& button = view.button->GetGameObject();
    EXPECT_FALSE(button.ActiveSelf()) << "no offer";

    PutItem(9, 123, ItemClass::advEnergy, PackedUnit(3, 20));
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_EQ(label->Text(), "20");
    // The same item id with another packed reward replaces the offer, so the text goes from 20 to
    // 25 without the button being hidden in between.
    PutItem(9, 123, ItemClass::advEnergy, PackedUnit(3, 25));
    EXPECT_EQ(label->Text(), "25") << "a new reward shows at once";

    // Setting the flag changes nothing yet. The event with another key proves that the view
    // filters by key, since an update at that point would already hide the button.
    ads.noAds = true;
    ads.hintChanged.Invoke(std::string("other"));
    EXPECT_TRUE(button.ActiveSelf()) << "only the noAds hint updates";
    ads.hintChanged.Invoke(std::string("noAds"));
    EXPECT_FALSE(button.ActiveSelf());
    ads.noAds = false;
    ads.hintChanged.Invoke(std::string("noAds"));
    EXPECT_TRUE(button.ActiveSelf());

    RemoveItem(9);
    EXPECT_FALSE(button.ActiveSelf());
}

TEST_F(AdsViewsTest, CoinsButtonClickRunsTheAdvertAndCollectsWhenWatched) {
    auto& view = MakeButton<Varko::Ads::AdvCoinsButton>();
    view.textCount = view.GetGameObject().AddComponent<Varko::Framework::TextFormatEntity>();
    view.GetGameObject().SetActive(true);
    // The offer arrives after the view is enabled, so the button appears through the subscription
    // and not through the first update. The reward packed as (2, 5) is expected to read 5000
    // below.
    PutItem(7, 143, ItemClass::advCoins, PackedUnit(2, 5));
    Engine::GameObject& button = view.button->GetGameObject();
    EXPECT_TRUE(button.ActiveSelf());
    std::vector<Varko::Framework::TextFormatItem> items;
    view.textCount->GetFormatItems(items);
    const auto count = std::find_if(items.begin(), items.end(), [](const auto& item) { return item.id == "count"; });
    ASSERT_NE(count, items.end());
    EXPECT_EQ(count->ToString(), "5000");

    // The offer is still there, so the button's state now depends on the location flag alone; the
    // event makes the view read it again.
    ads.built = true;
    ads.toolsChanged.Invoke();
    EXPECT_FALSE(button.ActiveSelf()) << "a completely built location needs no coins";
    ads.built = false;
    ads.toolsChanged.Invoke();
    ASSERT_TRUE(button.ActiveSelf());

    struct Case {
        bool watched;
        std::size_t actions;
        std::int64_t waiting;
    };
    // The unwatched case runs first because the counters are not reset between the rounds: it must
    // leave 0 waiting rewards, and the watched one then raises the number to 1.
    for (const Case c : {Case{false, 0, 0}, Case{true, 1, 1}}) {
        SCOPED_TRACE(c.watched);
        ASSERT_TRUE(view.button->Click());
        EXPECT_EQ(provider->shown.back(), "AdvCoins");
        // The window counts as open from the click on, before the provider has reported anything,
        // and must be back at 0 after either outcome.
        EXPECT_EQ(context.counters.GetValue(CounterID::NumAdWindow), 1);
        PlayAdvert(c.watched);
        EXPECT_EQ(context.counters.GetValue(CounterID::NumAdWindow), 0);
        EXPECT_EQ(SentActions().size(), c.actions);
        EXPECT_EQ(context.counters.GetValue(CounterID::NumWaitingAdRewards), c.waiting);
    }
}

TEST_F(AdsViewsTest, DisabledButtonDropsItsSubscriptions) {
    auto& view = MakeButton<Varko::Ads::AdvEnergyButton>();
    view.GetGameObject().SetActive(true);
    PutItem(9, 123, ItemClass::advEnergy, PackedUnit(3, 20));
    // Disables the view through its holder. The child keeps its own active flag, which is why
    // ActiveSelf can still read true below.
    view.GetGameObject().SetActive(false);
    Engine::GameObject& button = view.button->GetGameObject();
    RemoveItem(9);
    EXPECT_TRUE(button.ActiveSelf()) << "a disabled button ignores the offer";
    // The removal was not heard, so enabling has to read the offer afresh instead of waiting for
    // the next event.
    view.GetGameObject().SetActive(true);
    EXPECT_FALSE(button.ActiveSelf()) << "enabling updates once";
}

TEST_F(AdsViewsTest, OfferwallEntryPointOpensOnlyWhenAvailable) {
    Platform::Ads::IronSource& sdk = Platform::Ads::IronSource::Instance();
    std::vector<bool> reported;
    auto* object = Engine::GameObject::Create("Offerwall");
    // Inactive while it is put together, so the subscriber is in place before the checker first
    // reports.
    object->SetActive(false);
    auto* checker = object->AddComponent<Varko::Ads::OfferwallAvailabilityChecker>();
    checker->isAvailable.Subscribe([&reported](bool available) { reported.push_back(available); });
    auto* entry = object->AddComponent<Varko::Ads::OfferwallButton>();

    object->SetActive(true);
    entry->OnButtonClick();
    EXPECT_EQ(sdk.OfferwallShows(), 0) << "no provider";

    // The provider is initialised before it is handed over. A provider and an advertiser id are
    // not enough to open the wall: the configuration flag is still unset, so the count stays at 0.
    auto owned = std::make_unique<Varko::Ads::OfferwallProviderIronSource>(Varko::Core::Secret("key"));
    owned->Init("iron-user", {});
    offerwall.Init(std::move(owned));
    sdk.SetAdvertiserId("adv-1");
    entry->OnButtonClick();
    EXPECT_EQ(sdk.OfferwallShows(), 0) << "not enabled by the client configuration";

    offerwall.HandleClientConfig(*Config(R"({"ads":{"offerwallEnabledOnAndroid":true}})"));
    EXPECT_EQ(reported, std::vector<bool>{false}) << "the checker does not follow later changes";
    // Availability is read on enabling, so switching the object off and on is what yields the
    // second report, now true.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
    entry->OnButtonClick();
    EXPECT_EQ(sdk.OfferwallShows(), 1);
    offerwall.Reset();
}

}  // namespace
