// Contextual offers over the scripted link and the style bundles of the promo fixture: the
// controller, its window, the HUD strip and the progress views.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bundles/Sprite.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "server/facade/ITimeContext.h"
#include "server/items/Item.h"
#include "shop/windows/ShopConfig.h"
#include "shop/offers/ContextOfferAspect.h"
#include "shop/offers/ContextualOfferIcon.h"
#include "shop/offers/ContextualOfferPopup.h"
#include "shop/offers/ContextualOfferTemplates.h"
#include "shop/offers/ContextualOffersController.h"
#include "shop/offers/OffersHud.h"
#include "shop/offers/ProgressPointView.h"
#include "shop/offers/ProgressView.h"
#include "shop/windows/ShopPopup.h"
#include "shop/windows/ShopPopupFactory.h"
#include "shop/windows/ShopWindowTemplates.h"
#include "tests/shop/promo/PromoFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::SpecialTag;
using Varko::ContextualOffers::ContextOfferAspect;
using Varko::ContextualOffers::ContextualOfferPopup;
using Varko::ContextualOffers::ContextualOffersController;
using Varko::ContextualOffers::ContextualOfferTemplates;
using Varko::ContextualOffers::OffersHud;

// Sends contextual offers through the scripted link and follows them from the controller to the
// offer window, the HUD strip and, separately, the progress row. The fixture ties each promo style
// to a window and a badge template and loads one lot per group; PutOffer() then joins a kind, a
// style and a group in one item. Whether an offer counts depends on both its art and a priced lot,
// so the tests change either the items or the catalogue and step time to see the effect.
constexpr std::int32_t kDiamonds = static_cast<std::int32_t>(ItemType::diamonds);
constexpr std::int32_t kCoins = static_cast<std::int32_t>(ItemType::coins);
// One hour in milliseconds, the unit in which PutOffer() adds to the game time.
constexpr std::int64_t kHourMs = 3'600'000;

// Builds on the promo fixture, which supplies the style bundles, and adds the offers controller.
// Templates and catalogue are in place before any test body runs, so a test only has to put
// offers.
class ContextualOffersTest : public PromoTest {
protected:
    ContextualOffersTest() {
        ContextualOfferTemplates::RegisterAll();
        // Every style used by the tests needs both references, one for the window and one for the
        // badge; all three styles share the same two templates.
        for (const char* style : {"promo_max_bet", "promo_extra_coins", "promo_location_boost"}) {
            Refer(ContextualOfferPopup::TemplatePath(style), ContextualOfferTemplates::POPUP_TEMPLATE);
            Refer(OffersHud::BadgeTemplatePath(style), ContextualOfferTemplates::BADGE_TEMPLATE);
        }
        views.contextual = &offers;
        // Each lot has its own group, so the group named in an offer decides which lot it sells.
        // The lot "free" has no price and serves to make an offer that is not valid.
        LoadCatalog({{.id = "coins_offer", .group = "offer_coins", .priceType = kDiamonds, .priceNum = 5,
                      .content = {{kCoins, 100}, {kCoins, 50}}},
                     {.id = "login_offer", .group = "offer_login", .priceType = kDiamonds, .priceNum = 1, .content = {{kCoins, 10}}},
                     {.id = "energy_offer", .group = "offer_energy", .priceType = kDiamonds, .priceNum = 2,
                      .content = {{kCoins, 1}}},
                     {.id = "free", .group = "offer_free", .content = {{kCoins, 1}}}});
    }
    ~ContextualOffersTest() override {
        // The player goes first, so windows and strips are gone while `offers` still exists;
        // members are destroyed only after this body.
        EngineTest::player.reset();
        views.contextual = nullptr;
    }

    void Refer(const std::string& relative, const char* templatePath) {
        // Stores a small reference asset under the path the popup factory builds from the relative
        // name. Calling it again for the same name replaces the reference.
        auto reference = std::make_shared<Varko::Framework::Bundles::TemplateReference>();
        reference->templatePath = templatePath;
        bundles.assets[Varko::Core::PopUpFactory::BundleTemplatePath(relative)] = reference;
    }

    /// An offer of the kind selling the group, in its own item type, ending `endsInMs` from now.
    void PutOffer(std::int32_t id, SpecialTag kind, const std::string& style, const std::string& group, std::int64_t endsInMs) {
        // Style and group belong to the item type, not to the item, so each offer needs a type of
        // its own: id 102 becomes type 802. The descriptor is sent before the item that uses it.
        const auto type = static_cast<ItemType>(700 + id);
        script->Receive(Descriptors({TypeDescriptor(type, BrisenKovald::Enums::ItemClass::offerContext)
                                         .Resource("style", style)
                                         .Text("text", group)}),
                        Now());
        auto list = NewList();
        auto* record = list->add_changed();
        record->set_id(id);
        record->set_type(static_cast<std::int32_t>(type));
        // The kind travels as the item's first number, while the end is sent as an absolute game
        // time, so a positive `endsInMs` lies in the future.
        record->set_num1(static_cast<std::int32_t>(kind));
        auto* to = record->add_long_();
        to->set_id("timeTo");
        to->set_value(client.TimeContext().GameTime() + endsInMs);
        script->Receive(list, Now());
        Frame();
    }

    // Keeps the order of the icons, so comparing the result checks the sorting of the strip as
    // well as its members.
    [[nodiscard]] static std::vector<std::int64_t> Ids(const OffersHud& hud) {
        std::vector<std::int64_t> ids;
        for (const auto* icon : hud.Icons()) ids.push_back(icon->Aspect()->Item().Id());
        return ids;
    }

    // Constructed from members of the base fixture, which exist before it and are destroyed after
    // it; `bundleManager` is dereferenced here, so the base must already have set it.
    ContextualOffersController offers{client, *bundleManager, timers, factory, queue, shop};
};

TEST_F(ContextualOffersTest, AnOfferIsValidWithItsArtAndAPricedLotAndOnlyTheFirstOfAKindCounts) {
    PutOffer(101, SpecialTag::OfferTypeCoins, "promo_extra_coins", "offer_free", kHourMs);  // no price
    PutOffer(102, SpecialTag::OfferTypeCoins, "promo_extra_coins", "offer_coins", kHourMs);
    EXPECT_TRUE(Logged("Create context offer OfferTypeCoins#102 'promo_extra_coins'"));
    EXPECT_TRUE(timers.Contains("ContextualOffer_102"));
    // Both offers use the style, so it counts 2, even though the first has no priced lot.
    EXPECT_EQ(offers.StyleCount("promo_extra_coins"), 2);
    // Only the first offer of a kind is asked. That is 101, whose lot has no price, so the valid
    // 102 behind it does not help until 101 is removed.
    EXPECT_FALSE(offers.HasValidOffer(SpecialTag::OfferTypeCoins));
    ASSERT_EQ(offers.ActiveOffers().size(), 1U);
    RemoveItem(101);
    EXPECT_TRUE(offers.HasValidOffer(SpecialTag::OfferTypeCoins));
    EXPECT_TRUE(offers.HasOfferAndBundle(SpecialTag::OfferTypeCoins));
    RemoveItem(102);
    EXPECT_FALSE(timers.Contains("ContextualOffer_102"));
    // The bundle outlives its last offer by a second: after 3 x 0.2 = 0.6 s it is still loaded,
    // after another 0.6 s, 1.2 s in total, it is gone.
    Step(0.2, 3);
    EXPECT_TRUE(bundleManager->IsBundleLoaded("promo_extra_coins"));  // within the second
    Step(0.2, 3);
    EXPECT_FALSE(bundleManager->IsBundleLoaded("promo_extra_coins"));
}

TEST_F(ContextualOffersTest, TheShowRoutineWaitsTwoSecondsThenRunsTheElseAction) {
    int elseRuns = 0;
    // No energy offer exists yet, so the routine waits for one. After 10 x 0.1 = 1.0 s nothing has
    // run; 11 more steps make 2.1 s, past the limit of two, and the else action has run once.
    offers.ShowOffer(SpecialTag::OfferTypeEnergy, [&] { ++elseRuns; });
    Step(0.1, 10);
    EXPECT_EQ(elseRuns, 0);
    Step(0.1, 11);
    EXPECT_EQ(elseRuns, 1);
    // With the offer present the same call leads to the window, which passes through the queue and
    // so needs a bump; the else action must not run a second time.
    PutOffer(103, SpecialTag::OfferTypeEnergy, "promo_max_bet", "offer_energy", kHourMs);
    offers.ShowOffer(SpecialTag::OfferTypeEnergy, [&] { ++elseRuns; });
    Frame(3);
    queue.Bump();
    Frame();
    EXPECT_TRUE(Logged("offer_showed:ContextualOffer_OfferTypeEnergy") || Logged("[PopUpFactory] [ShowContextualOfferPopup]"));
    EXPECT_NE(Find<ContextualOfferPopup>(), nullptr);
    EXPECT_EQ(elseRuns, 1);
}

TEST_F(ContextualOffersTest, TheWindowScalesItsLinesAndOpensTheKindsShopPageBeforeTheElseAction) {
    // Closing the offer will open the shop, so the shop's templates, bundles and config have to be
    // available before the offer window is shown.
    Varko::Shop::ShopWindowTemplates::RegisterAll();
    bundles.Ship(Varko::Shop::ShopWindowTemplates::BundlePaths());
    auto shopConfig = std::make_shared<Varko::Shop::ShopConfig>();
    shopConfig->shopPopup.templatePath = Varko::Shop::ShopWindowTemplates::TemplatePath("ShopPopup");
    bundles.assets[std::string(Varko::Shop::ShopConfig::PATH)] = shopConfig;
    PutOffer(104, SpecialTag::OfferTypeEnergy, "promo_max_bet", "offer_energy", kHourMs);
    int elseRuns = 0;
    ContextualOfferPopup* popup =
        ContextualOfferPopup::Show(offers, *offers.GetOfferOrNull(SpecialTag::OfferTypeEnergy), [&] { ++elseRuns; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShouldShowShopPage(), Varko::Features::ShopPageType::Energy);
    // Not every kind leads to a shop page; cards give None.
    EXPECT_EQ(ContextualOfferPopup::ShopPageForOfferType(SpecialTag::OfferTypeCards), Varko::Features::ShopPageType::None);
    popup->shouldShowShop = true;
    Frame();
    popup->CloseClick();
    Step(0.1, 10);
    // A full second after the click the else action is still held back, because it waits for the
    // shop window to go and not just for the offer window to close.
    EXPECT_EQ(elseRuns, 0);  // the shop is open
    auto* shopWindow = Find<Varko::Shop::ShopPopup>();
    ASSERT_NE(shopWindow, nullptr);
    EXPECT_EQ(shopWindow->ActivePageType(), Varko::Features::ShopPageType::Energy);
    // Destroying the shop window ends that wait, and the else action then runs exactly once.
    Engine::Object::Destroy(&shopWindow->GetGameObject());
    Step(0.1, 3);
    EXPECT_EQ(elseRuns, 1);

    // Two main and three side items: the bottom line takes min(0.7, 1).
    const Varko::ContextualOffers::ContextualOfferDynamicScale scale;
    EXPECT_FLOAT_EQ(scale.TopScale(2), 1.0F);
    EXPECT_FLOAT_EQ(scale.BottomScale(2, 3), 0.7F);
    EXPECT_FLOAT_EQ(scale.TopScale(5), 0.5F);
    // The main items limit the bottom line too: with four of them it drops to 0.6 although it
    // holds a single side item, below the 0.7 it had with three.
    EXPECT_FLOAT_EQ(scale.BottomScale(4, 1), 0.6F);
}

TEST_F(ContextualOffersTest, TheHudShowsLoginFirstThenTheLongestAndFollowsTheLotsPrice) {
    Engine::GameObject* holder = Engine::GameObject::Create("Hud");
    ContextualOfferTemplates::BuildHud(*holder);
    auto* hud = holder->GetComponentInChildren<OffersHud>(true);
    // The remaining times are 3 hours, 1 hour and 10 minutes. Login leads despite having the least
    // time left; the others follow with the longest first, giving 107, 105, 106.
    PutOffer(105, SpecialTag::OfferTypeCoins, "promo_extra_coins", "offer_coins", 3 * kHourMs);
    PutOffer(106, SpecialTag::OfferTypeEnergy, "promo_max_bet", "offer_energy", kHourMs);
    PutOffer(107, SpecialTag::OfferTypeLogin, "promo_location_boost", "offer_login", kHourMs / 6);
    EXPECT_EQ(Ids(*hud), (std::vector<std::int64_t>{107, 105, 106}));

    // The energy lot loses its price: its badge goes; it comes back with the price.
    LoadCatalog({{.id = "coins_offer", .group = "offer_coins", .priceType = kDiamonds, .priceNum = 5, .content = {{kCoins, 100}}},
                 {.id = "login_offer", .group = "offer_login", .priceType = kDiamonds, .priceNum = 1, .content = {{kCoins, 10}}},
                 {.id = "energy_offer", .group = "offer_energy", .content = {{kCoins, 1}}}});
    // Item 106 is untouched and only its lot changed, so the strip has to react to the catalogue
    // as well as to items. The frames give the change time to arrive.
    Frame(3);
    EXPECT_EQ(Ids(*hud), (std::vector<std::int64_t>{107, 105}));
    LoadCatalog({{.id = "coins_offer", .group = "offer_coins", .priceType = kDiamonds, .priceNum = 5, .content = {{kCoins, 100}}},
                 {.id = "login_offer", .group = "offer_login", .priceType = kDiamonds, .priceNum = 1, .content = {{kCoins, 10}}},
                 {.id = "energy_offer", .group = "offer_energy", .priceType = kDiamonds, .priceNum = 2, .content = {{kCoins, 1}}}});
    Frame(3);
    // With its price back, 106 returns to its sorted place, not merely to the strip.
    EXPECT_EQ(Ids(*hud), (std::vector<std::int64_t>{107, 105, 106}));

    // A strip that hides the login offer.
    Engine::GameObject* other = Engine::GameObject::Create("OtherHud");
    // Kept inactive while it is built, so that `offersToHide` is filled in before the strip first
    // becomes active.
    other->SetActive(false);
    ContextualOfferTemplates::BuildHud(*other);
    auto* noLogin = other->GetComponentInChildren<OffersHud>(true);
    noLogin->offersToHide = {SpecialTag::OfferTypeLogin};
    other->SetActive(true);
    EXPECT_EQ(Ids(*noLogin), (std::vector<std::int64_t>{105, 106}));
    // A tap opens the offer's window.
    hud->Icons().front()->OnClick();
    Frame();
    EXPECT_NE(Find<ContextualOfferPopup>(), nullptr);
}

TEST_F(ContextualOffersTest, AProgressRowFixesTheStepsBeforeTheSelectedOneAndHidesThoseBeyondItsCount) {
    // Static, so one controller serves all five points. The parameter names must match the three
    // flags the points are asked for below.
    static const auto controller = [] {
        auto built = Engine::AnimatorController::Create("Point");
        for (const char* name : {"Active", "Fixed", "Forcing"}) built->AddParameter(name, Engine::AnimatorControllerParameterType::Bool);
        built->AddLayer("Base").AddState("Idle");
        return built;
    }();
    Engine::GameObject* row = Engine::GameObject::Create("Row");
    auto* progress = row->AddComponent<Varko::Offers::ProgressView>();
    std::vector<Varko::Offers::ProgressPointView*> points;
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Point", row);
        auto* point = object->AddComponent<Varko::Offers::ProgressPointView>();
        point->animator = object->AddComponent<Engine::Animator>();
        point->animator->SetRuntimeAnimatorController(controller);
        progress->pointViews.emplace_back(point);
        points.push_back(point);
        // Arrows stand between the points, so five points get four of them.
        if (i < 4) progress->arrowObjects.emplace_back(Engine::GameObject::Create("Arrow", row));
    }
    Frame();
    auto handle = progress->StartRoutine(progress->SelectAsync(3));
    Frame();
    // Selecting index 3 fixes 0, 1 and 2. The first two are forced, skipping their animation,
    // while point 2, just before the selected one, plays it; point 3 turns active only when that
    // has finished.
    EXPECT_TRUE(points[0]->Fixed() && points[0]->Forcing());
    EXPECT_TRUE(points[1]->Fixed() && points[1]->Forcing());
    EXPECT_TRUE(points[2]->Fixed());
    EXPECT_FALSE(points[2]->Forcing());
    EXPECT_FALSE(points[3]->Active());  // waits for point 2's animation
    // The test's controller has only an idle state, so the end of the fixing animation is reported
    // by hand to let the routine go on.
    points[2]->OnFixingAnimationCompleted();
    Frame(2);
    EXPECT_TRUE(points[3]->Active());

    // Shrinking the row to two hides points 2 to 4 without destroying them.
    progress->SetPointCount(2);
    Frame();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(points[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf(), i < 2) << i;
    // The arrows are cut at the same index as the points: with a count of 2, arrow 1 stays and
    // arrow 2 is hidden.
    EXPECT_TRUE(progress->arrowObjects[1]->ActiveSelf());
    EXPECT_FALSE(progress->arrowObjects[2]->ActiveSelf());
}

}  // namespace
}  // namespace VarkoTest
