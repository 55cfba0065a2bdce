// The offer windows the scheduler opens, over the shop's views context with advert offers, a
// rewarded-video controller over a scripted provider, the link reward and the duel: the
// resource window per resource, the log-in offer and reward windows, the max-bet energy offer
// and the window of a reward box of an unknown style.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/counters/Counters.h"
#include "core/features/IShuffleController.h"
#include "core/views/framework/Contexts.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/WindowBaseView.h"
#include "services/ads/AdvRewardActors.h"
#include "services/ads/RewardedVideo.h"
#include "services/audio/AudioController.h"
#include "shop/offers/IOfferViewContext.h"
#include "shop/offers/LoginOfferPopup.h"
#include "shop/offers/LoginRewardPopup.h"
#include "shop/offers/OfferPopUps.h"
#include "shop/offers/OfferWindowTemplates.h"
#include "shop/offers/ResourceOfferPopup.h"
#include "shop/windows/ShopConfig.h"
#include "shop/windows/ShopPopup.h"
#include "shop/windows/ShopWindowTemplates.h"
#include "tests/services/ads/AdsFixture.h"
#include "tests/shop/ShopViewsFixture.h"
#include "widgets/ads/AdsViewContext.h"
#include "widgets/ads/OfferwallRewardPopup.h"
#include "assets/bundles/TemplateContainer.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"
#include "widgets/packs/ItemOrBonusFixedListView.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Varko::Core::CounterID;
using Varko::Core::DialogCompleteState;
using Varko::Offers::ResourceOfferPopup;

constexpr std::int32_t kDiamonds = static_cast<std::int32_t>(ItemType::diamonds);

// Fills the item half of the pair and leaves the bonus half empty.
ItemOrBonus Item(ItemType type, std::int64_t count) { return {ItemUnit::FromCount(type, std::nullopt, count), std::nullopt}; }

/// An advert offer the test switches on and off.
class FakeAdvReward final : public Varko::Ads::IAdvReward {
public:
    [[nodiscard]] bool Active() const override { return active; }
    [[nodiscard]] std::int64_t Count() const override { return count; }
    // Counts the call and gives nothing, so a test can tell one collection from two.
    void CollectReward() override { ++collected; }
    bool active = false;
    std::int64_t count = 0;
    int collected = 0;
};

/// A duel the test offers or not.
class FakeShuffle final : public Varko::Features::IShuffleController {
public:
    // The chip counts stay at 0, since the windows under test depend on whether the duel is
    // available.
    [[nodiscard]] std::int32_t StockedChips1() const override { return 0; }
    [[nodiscard]] std::int32_t StockedChips2() const override { return 0; }
    [[nodiscard]] std::int32_t StockedChips3() const override { return 0; }
    [[nodiscard]] bool IsFeatureAvailable() const override { return available; }
    bool available = false;
};

/// The shop's views context with the advert offers, hints, link reward and duel of the test.
class OfferViewsContext final : public ShopViewsContext, public Varko::Ads::IAdsViewContext, public Varko::Offers::IOfferViewContext {
public:
    using ShopViewsContext::ShopViewsContext;
    Varko::Ads::RewardedVideo* RewardedVideoOrNull() override { return video; }
    // No offerwall exists in these tests, so windows have to cope with null here.
    Varko::Ads::Offerwall* OfferwallOrNull() override { return nullptr; }
    Varko::Ads::IAdvReward* AdvCoinsOrNull() override { return &advCoins; }
    Varko::Ads::IAdvReward* AdvEnergyOrNull() override { return &advEnergy; }
    // The set holds std::string and has no lookup by string_view, so the key is copied into a
    // string first.
    bool IsHintActive(std::string_view key) override { return hints.contains(std::string(key)); }
    // Changing `hints` raises nothing by itself. A test has to invoke this event to have an open
    // window look again.
    Engine::Event<const std::string&>* HintChangedOrNull() override { return &hintChanged; }
    // An empty optional means that there is no link reward to offer, which hides the log-in
    // button.
    std::optional<std::vector<ItemOrBonus>> LinkRewardOrNull() override { return linkReward; }
    void SocialLoginFacebook() override { ++socialLogins; }
    void NavigateToShuffle() override { ++shuffleNavigations; }

    // Null until the fixture's constructor points it at its own controller.
    Varko::Ads::RewardedVideo* video = nullptr;
    FakeAdvReward advCoins;
    FakeAdvReward advEnergy;
    std::set<std::string> hints;
    Engine::Event<const std::string&> hintChanged;
    std::optional<std::vector<ItemOrBonus>> linkReward;
    int socialLogins = 0;
    int shuffleNavigations = 0;
};

class OfferWindowsTest : public ShopViewsTest {
protected:
    // Prepares all that a window may reach before one is opened: templates and bundles, the shop's
    // configuration, tweens, adverts, contexts and the catalog.
    OfferWindowsTest() {
        Varko::Offers::OfferWindowTemplates::RegisterAll();
        bundles.Ship(Varko::Offers::OfferWindowTemplates::BundlePaths());
        using Templates = Varko::Offers::OfferWindowTemplates;
        // These windows are found through a field of the game configuration and not by a bundle
        // path, so each needs its builder registered and its field filled.
        ConfigTemplate(ResourceOfferPopup::CONFIG_FIELD, &Templates::BuildResourceOffer);
        ConfigTemplate(Varko::Offers::LoginOfferPopup::CONFIG_FIELD, &Templates::BuildLoginOffer);
        ConfigTemplate(Varko::Offers::LoginRewardPopup::CONFIG_FIELD, &Templates::BuildLoginReward);
        ConfigTemplate(Varko::Framework::Inventory::ItemOrBonusDeliveryPopup::CONFIG_FIELD, &DeliveryTemplate);
        Engine::Templates::Register(Varko::Ads::OfferwallRewardPopup::CARRIER_TEMPLATE_PATH,
                                    &Varko::Ads::OfferwallRewardPopup::BuildCarrierTemplate);
        // The buttons of the offer windows open the real shop, so its windows and its
        // configuration have to be there too.
        Varko::Shop::ShopWindowTemplates::RegisterAll();
        bundles.Ship(Varko::Shop::ShopWindowTemplates::BundlePaths());
        auto shopConfig = std::make_shared<Varko::Shop::ShopConfig>();
        shopConfig->shopPopup.templatePath = Varko::Shop::ShopWindowTemplates::TemplatePath("ShopPopup");
        bundles.assets[std::string(Varko::Shop::ShopConfig::PATH)] = shopConfig;
        Engine::TweenManager::Default().AttachToPlayer(*EngineTest::player);  // the carriers fly by tweens
        auto provider = std::make_unique<FakeRewardedProvider>();
        // The raw pointer is taken before the move hands the provider to `video`. It stays usable
        // because `video` keeps the provider, and the tests raise the advert events through it.
        adverts = provider.get();
        video.Init(std::move(provider), "ad-id");
        offerViews.video = &video;
        offerViews.shuffle = &duel;
        offerViews.factory = &factory;
        offerViews.shop = &shop;
        // The base fixture set its own views as the context. The windows here also need the advert
        // and offer interfaces, so one object replaces it and is registered under each interface
        // by which it is looked up.
        Varko::Framework::GameBehaviour::SetContext(&offerViews);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(offerViews);
        Varko::Framework::Contexts::Register<Varko::Shop::IShopViewContext>(offerViews);
        Varko::Framework::Contexts::Register<Varko::Ads::IAdsViewContext>(offerViews);
        Varko::Framework::Contexts::Register<Varko::Offers::IOfferViewContext>(offerViews);
        // These ids tie a resource to its group in the catalog. No lot below is in "coins", so the
        // coins window has no lot to offer.
        shop.CoinsGroupId = "coins";
        shop.EnergyGroupId = "energy";
        shop.DiamondGroupId = "diamonds";
        LoadCatalog({{.id = "energy_1", .group = "energy", .priceType = kDiamonds, .priceNum = 3},
                     {.id = "diamonds_1", .group = "diamonds", .storeLotId = "p1"}});
    }
    ~OfferWindowsTest() override {
        // The windows go before the context they reach.
        Engine::TweenManager::Default().DetachFromPlayer();
        // Destroys the scene and the windows in it while offerViews is still alive.
        EngineTest::player.reset();
        // offerViews is a member and goes away right after this body, while the base fixture still
        // has to tear down. The shared context is therefore handed back to the base's own views.
        Varko::Framework::GameBehaviour::SetContext(&views);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(views);
        Varko::Framework::Contexts::Register<Varko::Shop::IShopViewContext>(views);
    }

    /// The carrier window with the carrier that flies to the HUD.
    static void DeliveryTemplate(Engine::GameObject& root) {
        // The base template has to be built first, because it creates the delivery component that
        // receives the carriers below.
        Varko::Framework::Inventory::ItemOrBonusDeliveryPopup::BuildTemplate(root);
        auto carriers = std::make_shared<Varko::Framework::Bundles::TemplateContainer>();
        auto row = std::make_shared<Varko::Framework::Bundles::TemplateData>();
        row->id = "CarrierToHud";
        row->templatePath = Varko::Ads::OfferwallRewardPopup::CARRIER_TEMPLATE_PATH;
        carriers->items.push_back(row);
        root.GetComponent<Varko::Framework::Inventory::ItemOrBonusDelivery>()->carrierTemplates = carriers;
    }

    // The builder is registered under the path derived from the field's name, and the same field
    // is then filled in the configuration, so the lookup ends at this builder. It takes a plain
    // function pointer, which is why DeliveryTemplate is static.
    void ConfigTemplate(const char* field, void (*build)(Engine::GameObject&)) {
        Engine::Templates::Register(Varko::Core::PopUpTemplates::ConfigTemplatePath(field), build);
        Varko::Core::PopUpTemplates::FillGameConfigField(*config, field);
    }

    /// The resource window opened for the type, settled.
    ResourceOfferPopup& Open(ItemType type) {
        // Show returns the window frame, while the tests work with the resource popup inside it,
        // so that is looked up among the children once the opening has settled.
        Varko::Core::WindowBaseView* window = ResourceOfferPopup::Show(factory, type);
        EXPECT_NE(window, nullptr);
        Settle();
        return *window->GetGameObject().GetComponentInChildren<ResourceOfferPopup>(true);
    }
    static bool Visible(const Engine::Ref<Engine::Button>& button) { return button->GetGameObject().ActiveSelf(); }

    Varko::Audio::AudioController audio{nullptr};
    // Built from `audio`, which therefore has to be declared above it.
    Varko::Ads::RewardedVideo video{client, factory, audio, probe.events};
    FakeRewardedProvider* adverts = nullptr;
    FakeShuffle duel;
    // Declared after the video controller and the duel it points to, so it is destroyed before
    // them. It shares the counters of the base context, and the tests read them there.
    OfferViewsContext offerViews{context.counters};
};

TEST_F(OfferWindowsTest, EachResourceWindowOffersWhatItsResourceHas) {
    offerViews.advCoins.active = true;
    offerViews.advCoins.count = 250;
    offerViews.advEnergy.active = true;
    offerViews.linkReward = std::vector<ItemOrBonus>{Item(ItemType::coins, 1000)};
    duel.available = true;
    struct Case {
        ItemType type;
        bool ad;
        bool login;
        bool badge;
        const char* lot;
    };
    // The link reward holds coins, so the log-in button belongs to the coins window. The badge
    // goes with a lot in the catalog, which coins lacks, and diamonds has no advert offer at all.
    for (const Case c : {Case{ItemType::coins, true, true, false, ""}, Case{ItemType::energy, true, false, true, "energy_1"},
                         Case{ItemType::diamonds, false, false, true, "diamonds_1"}}) {
        SCOPED_TRACE(BrisenKovald::Enums::ToString(c.type));
        // The check reads the first event, so those of the previous window have to go.
        events.clear();
        ResourceOfferPopup& popup = Open(c.type);
        EXPECT_EQ(events.front(), "offer_showed:LayerSelect_" + BrisenKovald::Enums::ToString(c.type));
        EXPECT_EQ(Visible(popup.adButton), c.ad);
        EXPECT_EQ(Visible(popup.loginButton), c.login);  // a link reward of coins only
        EXPECT_EQ(popup.loginItemView->ItemCount(), c.login ? 1000 : 0);
        EXPECT_EQ(popup.shopBadgeObject->ActiveSelf(), c.badge);
        EXPECT_TRUE(Visible(popup.shuffleButton));
        const Varko::Shop::Catalog::ShopLotPtr lot = popup.GetShopLotOrNull();
        EXPECT_EQ(lot ? lot->InternalId() : std::string(), c.lot);
        // The energy advert is active with a count of 0, so its button shows while its item stays
        // at 0.
        EXPECT_EQ(popup.adItemView->ItemCount(), c.type == ItemType::coins ? 250 : 0);
        // The window is removed and a frame run before the next one opens, so each case starts
        // from an empty scene.
        Engine::Object::Destroy(&popup.GetGameObject());
        Frame();
    }
}

TEST_F(OfferWindowsTest, TheResourceWindowRedrawsWhenTheNoAdsHintOrTheAdvertOfferChanges) {
    // The advert offer is active, but this hint hides its button all the same.
    offerViews.hints = {"noAds"};
    offerViews.advCoins.active = true;
    ResourceOfferPopup& coins = Open(ItemType::coins);
    EXPECT_FALSE(Visible(coins.adButton));
    offerViews.hints.clear();
    // Emptying the set is not noticed by the window; the event makes it redraw, and the result is
    // checked after the next frame.
    offerViews.hintChanged.Invoke("noAds");
    Frame();
    EXPECT_TRUE(Visible(coins.adButton));
    Engine::Object::Destroy(&coins.GetGameObject());
    Frame();

    ResourceOfferPopup& energy = Open(ItemType::energy);
    EXPECT_FALSE(Visible(energy.adButton));
    // Switching the offer on is silent as well. The window follows EvUpdated, and for the duel
    // EvAvailabilityChanged.
    offerViews.advEnergy.active = true;
    offerViews.advEnergy.EvUpdated.Invoke();
    Frame();
    EXPECT_TRUE(Visible(energy.adButton));
    EXPECT_FALSE(Visible(energy.shuffleButton));
    duel.available = true;
    duel.EvAvailabilityChanged.Invoke();
    Frame();
    EXPECT_TRUE(Visible(energy.shuffleButton));
}

TEST_F(OfferWindowsTest, AnAdvertHoldsTheAdWindowCountUntilItEndsAndAWatchedOneCollects) {
    offerViews.advCoins.active = true;
    ResourceOfferPopup& popup = Open(ItemType::coins);
    // Kept before the click, because the status and the hiding of the frame are followed through
    // the whole advert.
    Varko::Core::WindowBaseView* window = popup.windowView.Get();
    popup.adButton->Click();
    EXPECT_EQ(adverts->shown.back(), "AdvCoins");
    EXPECT_EQ(window->CloseStatus(), DialogCompleteState::OK);  // taken at the press
    // The count marks the advert as running from the press on, before the provider has reported it
    // open.
    EXPECT_EQ(context.counters.GetValue(CounterID::NumAdWindow), 1);
    EXPECT_FALSE(window->Hiding());  // open while the video runs
    // The provider reports in this order: opened, rewarded, closed. The reward comes before the
    // close, so the window can tell a watched advert from one that was broken off.
    adverts->AdOpened.Invoke();
    adverts->AdRewarded.Invoke();
    adverts->AdClosed.Invoke();
    Frame();
    // The outcome is checked after a frame and a bump of the controller, not straight after the
    // provider's events.
    video.Bump();
    EXPECT_EQ(context.counters.GetValue(CounterID::NumAdWindow), 0);
    EXPECT_EQ(offerViews.advCoins.collected, 1);
    // The advert has ended and its reward has been asked for. This second count takes over from
    // NumAdWindow while the reward is awaited.
    EXPECT_EQ(context.counters.GetValue(CounterID::NumWaitingAdRewards), 1);
    EXPECT_TRUE(window->Hiding());
}

TEST_F(OfferWindowsTest, TheOtherButtonsTakeTheOfferAndClose) {
    // The reward is energy this time, so the log-in button belongs to the energy window opened
    // below.
    offerViews.linkReward = std::vector<ItemOrBonus>{Item(ItemType::energy, 20)};
    duel.available = true;
    ResourceOfferPopup& shopWindow = Open(ItemType::energy);
    shopWindow.shopButton->Click();
    EXPECT_EQ(shopWindow.windowView->CloseStatus(), DialogCompleteState::OK);
    Settle();
    auto* shopPopup = Find<Varko::Shop::ShopPopup>();
    ASSERT_NE(shopPopup, nullptr);
    // The shop opens at the page of the resource that was short, not at a default page.
    EXPECT_EQ(shopPopup->ActivePageType(), Varko::Features::ShopPageType::Energy);
    // The shop is taken away by hand, so that the next check and the next window are not disturbed
    // by it.
    Engine::Object::Destroy(&shopPopup->GetGameObject());
    Frame();
    EXPECT_EQ(Find<ResourceOfferPopup>(), nullptr);

    ResourceOfferPopup& login = Open(ItemType::energy);
    login.loginButton->Click();
    EXPECT_EQ(offerViews.socialLogins, 1);
    EXPECT_EQ(login.windowView->CloseStatus(), DialogCompleteState::OK);
    Settle();
    ResourceOfferPopup& toDuel = Open(ItemType::energy);
    toDuel.shuffleButton->Click();
    EXPECT_EQ(offerViews.shuffleNavigations, 1);
    // Leaving for the duel hides the offer as well, so it does not stay open over the new screen.
    EXPECT_TRUE(toDuel.windowView->Hiding());
}

TEST_F(OfferWindowsTest, TheLoginWindowsLogInAndCollectTheLinkReward) {
    const std::vector<ItemOrBonus> reward = {Item(ItemType::coins, 500),
                                             Item(ItemType::energy, 30)};
    int hidden = 0;
    Varko::Offers::LoginOfferPopup* offer = Varko::Offers::LoginOfferPopup::Show(factory, reward, [&] { ++hidden; });
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(events.back(), "offer_showed:FBConnect");
    Settle();
    // The list has a fixed set of views. Two rewards fill views 0 and 1, and view 2 is hidden.
    EXPECT_TRUE(offer->rewardView->ItemOrBonusViews()[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(offer->rewardView->ItemOrBonusViews()[2]->GetGameObject().ActiveSelf());
    // The log-in is asked for and the status set at once, while the hidden callback comes later,
    // when the window has gone.
    offer->OnLoginButton();
    EXPECT_EQ(offerViews.socialLogins, 1);
    EXPECT_EQ(offer->CloseStatus(), DialogCompleteState::OK);
    Settle();
    EXPECT_EQ(hidden, 1);

    // The HUD's coins bar and level avatar, where the items land.
    Engine::GameObject::Create("CoinsBar")->SetTag("Varko/UI/CoinsBar");
    Engine::GameObject::Create("Avatar")->SetTag("Varko/UI/LevelAvatar");
    std::vector<std::pair<ItemType, std::int64_t>> counted;
    // Records each counter change with its item, which shows both what landed and in what order.
    offerViews.effects.evSetCounter().Subscribe([&](ItemType type, std::int64_t count, float) { counted.emplace_back(type, count); });
    int collected = 0;
    Varko::Offers::LoginRewardPopup* popup = Varko::Offers::LoginRewardPopup::Show(factory, reward, [&] { ++hidden; }, [&] { ++collected; });
    ASSERT_NE(popup, nullptr);
    Settle();
    EXPECT_EQ(offerViews.effects.BarBlockCounter(), 1);
    // The argument is an index into the reward, so 0 is the coins and 1 the energy.
    popup->CollectReward(0);
    popup->CollectReward(1);
    popup->CollectReward(3);  // no item there
    popup->CollectReward(9);
    // Items already sent one by one are not sent again: the reward is reported collected once, and
    // two carriers are in flight, one for each item.
    popup->Collect();
    EXPECT_EQ(collected, 1);
    auto* carrier = Find<Varko::Framework::Inventory::ItemOrBonusDeliveryPopup>();
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->CarriersInFlight(), 2U);
    // Forty steps of 0.1 s make 4 s, enough for both carriers to land and the reward window to go.
    Step(0.1, 40);
    EXPECT_EQ(hidden, 2);  // once, when the reward window went
    EXPECT_EQ(Find<Varko::Offers::LoginRewardPopup>(), nullptr);
    EXPECT_EQ(counted, (std::vector<std::pair<ItemType, std::int64_t>>{{ItemType::coins, 500}, {ItemType::energy, 30}}));
}

TEST_F(OfferWindowsTest, AnUnknownRewardBoxStyleWaitsForAQuietScreenAndClaimsWhenClosed) {
    // Stands in for the bundle of the style "gift". The asset is a reference that leads to the
    // custom reward template, and the lambda is called on the spot to build it.
    bundles.assets[Varko::Core::PopUpFactory::BundleTemplatePath(Varko::Offers::OfferPopUps::CustomRewardPath("gift"))] = [] {
        auto reference = std::make_shared<Varko::Framework::Bundles::TemplateReference>();
        reference->templatePath = Varko::Offers::OfferWindowTemplates::CUSTOM_REWARD_TEMPLATE;
        return reference;
    }();
    int claimed = 0;
    // The style becomes part of a bundle path, so one with path characters is refused with a log
    // line. Its claim does not run, as `claimed` is still 0 further down.
    Varko::Offers::OfferPopUps::ShowUnknownOfferRewardWindow(factory, "../gift", [&] { ++claimed; });
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowUnknownOfferRewardWindow] unusable style '../gift'"));
    context.counters.Increment(CounterID::NumActiveMinigames);
    Varko::Offers::OfferPopUps::ShowUnknownOfferRewardWindow(factory, "gift", [&] { ++claimed; });
    // The counted minigame keeps the step waiting, so this bump opens nothing. The bump after the
    // decrement opens the window.
    queue.Bump();
    EXPECT_EQ(Find<Varko::Core::WindowBaseView>(), nullptr);
    context.counters.Decrement(CounterID::NumActiveMinigames);
    queue.Bump();
    auto* window = Find<Varko::Core::WindowBaseView>();
    ASSERT_NE(window, nullptr);
    Settle();
    EXPECT_EQ(claimed, 0);
    // Opening the window claims nothing; the claim belongs to its closing, and runs once.
    window->HideAndDestroy();
    Settle();
    EXPECT_EQ(claimed, 1);
}

TEST_F(OfferWindowsTest, TheMaxBetEnergyOfferIsTakenByOpeningTheEnergyShop) {
    Varko::Core::DialogWindowView* dialog = Varko::Offers::OfferPopUps::ShowMaxBetEnergyOffer(factory);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(events.back(), "offer_showed:MaxBetEnergyOffer");
    Settle();
    // The button is found by its name in the template, so renaming it there would leave the dialog
    // without a click and fail the checks below.
    for (auto* button : dialog->GetGameObject().GetComponentsInChildren<Engine::Button>()) {
        if (button->GetGameObject().Name() == "ButtonEnergy") button->Click();
    }
    EXPECT_EQ(dialog->CloseStatus(), DialogCompleteState::OK);
    // The shop is looked for after the dialog has finished closing.
    Settle();
    auto* shopPopup = Find<Varko::Shop::ShopPopup>();
    ASSERT_NE(shopPopup, nullptr);
    EXPECT_EQ(shopPopup->ActivePageType(), Varko::Features::ShopPageType::Energy);
}

}  // namespace
}  // namespace VarkoTest
