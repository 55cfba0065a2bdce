// The promo badge rows, badge, window and label over the promo fixture, with the style bundles'
// "PromoBadge" and "PromoPopup" referring to the code-built templates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bundles/Sprite.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/counters/Counters.h"
#include "core/timers/AspectTime.h"
#include "core/timers/GameTimer.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "popups/factory/PopUpFactory.h"
#include "server/facade/ITimeContext.h"
#include "shop/promo/view/PromoHud.h"
#include "shop/promo/view/PromoIcon.h"
#include "shop/promo/view/PromoPopup.h"
#include "shop/promo/view/PromoTemplates.h"
#include "shop/promo/view/PromoView.h"
#include "shop/promo/view/ShopPromoPanel.h"
#include "tests/shop/promo/PromoFixture.h"

namespace VarkoTest {
namespace {

using Varko::Promo::PromoIcon;
using Varko::Promo::PromoPopup;
using Varko::Promo::PromoTemplates;
using Varko::Promo::PromoView;

// Milliseconds, as the promo end times and countdown timers here are: 60 * 60 * 1000.
constexpr std::int64_t kHourMs = 3'600'000;

class PromoViewsTest : public PromoTest {
protected:
    // Runs before any promo is put, so a badge or window asked for by one of the three styles
    // finds a reference to follow. Each style gets its own two entries, which lets a test erase
    // one of them and leave the other styles working.
    PromoViewsTest() {
        PromoTemplates::RegisterAll();
        for (const char* style : {"promo_max_bet", "promo_extra_coins", "promo_location_boost"}) {
            // The bundle paths as the style bundles hold them, written out.
            Refer(std::string("Promo/Templates/") + style + "/PromoBadge", PromoTemplates::BADGE_TEMPLATE);
            Refer(std::string("Promo/Templates/") + style + "/PromoPopup", PromoTemplates::POPUP_TEMPLATE);
        }
    }

    // Stores the reference under the full key that BundleTemplatePath makes of the relative path,
    // replacing an entry already there. A test that erases a template has to build its key through
    // the same function, or it would erase nothing and the style would still show.
    void Refer(const std::string& relative, const char* templatePath) {
        auto reference = std::make_shared<Varko::Framework::Bundles::TemplateReference>();
        reference->templatePath = templatePath;
        bundles.assets[Varko::Core::PopUpFactory::BundleTemplatePath(relative)] = reference;
    }

    /// A simple promo of its style's own item type, ending `endsInMs` from now.
    void Put(std::int32_t id, const std::string& style, std::int64_t endsInMs, std::int32_t value = 0) {
        // Counts up to the style's place in the list: "promo_max_bet" gives kSimpleType + 10,
        // "promo_extra_coins" + 11, "promo_location_boost" + 12. The break comes before the
        // increment, so the first style keeps the starting number; a style not in the list would
        // end at + 13.
        std::int32_t type = kSimpleType + 10;
        for (const char* known : {"promo_max_bet", "promo_extra_coins", "promo_location_boost"}) {
            if (style == known) break;
            ++type;
        }
        // The end is an absolute game time taken at the call, so promos put at the same clock
        // reading sort by their endsInMs alone.
        PutPromo(id, style, value, type, client.TimeContext().GameTime() + endsInMs);
    }

    /// A badge row below a new scene object.
    template <typename Row>
    Row& MakeRow(void (*build)(Engine::GameObject&)) {
        // The frame runs before the row is looked up. Promos put before this call are therefore
        // met while the row starts, and promos put after it arrive at a row already running, a
        // difference the Show flag depends on. `build` must leave a Row on the holder or below it,
        // because the result is dereferenced directly.
        Engine::GameObject* holder = Engine::GameObject::Create("Holder");
        build(*holder);
        Frame();
        return *holder->GetComponentInChildren<Row>(true);
    }

    // Keeps the order of Icons(), so comparing the result checks the sorting as well as which
    // badges exist. It serves both row types, as both have Icons().
    template <typename Row>
    [[nodiscard]] static std::vector<std::string> Styles(const Row& row) {
        std::vector<std::string> styles;
        for (const PromoIcon* icon : row.Icons()) styles.push_back(icon->Aspect()->Style());
        return styles;
    }

    // Reads the animator's flag and not whether the object is active: a badge on its way out still
    // exists with the flag already false.
    [[nodiscard]] static bool Showing(const PromoIcon& icon) {
        return icon.GetGameObject().GetComponent<Engine::Animator>()->GetBool("Show");
    }
};

// Ends of 3 h, 1 h and 2 h must give the order 2, 3, 1, whatever the order the promos were put in.
// Promo 1 exists before the rows do and the other two come later, which covers both ways a badge
// is made.
TEST_F(PromoViewsTest, BadgesFollowTheActivePromosInEndOrderAndTheShopPanelOnlyExtras) {
    Put(1, "promo_max_bet", 3 * kHourMs);
    auto& hud = MakeRow<Varko::Promo::PromoHud>(&PromoTemplates::BuildHud);
    auto& shopPanel = MakeRow<Varko::Shop::ShopPromoPanel>(&PromoTemplates::BuildShopPanel);
    Put(2, "promo_extra_coins", kHourMs);
    Put(3, "promo_location_boost", 2 * kHourMs);
    EXPECT_EQ(Styles(hud), (std::vector<std::string>{"promo_extra_coins", "promo_location_boost", "promo_max_bet"}));
    EXPECT_EQ(Styles(shopPanel), std::vector<std::string>{"promo_extra_coins"});
    EXPECT_TRUE(Logged("[PromoHud] badges: promo_extra_coins, promo_location_boost, promo_max_bet"));
    // Made while the row was enabled: left as the template starts; arrived later: shown.
    EXPECT_FALSE(Showing(*hud.IconOrNull(promos->GetActivePromoAspect("promo_max_bet"))));
    PromoIcon* coins = hud.IconOrNull(promos->GetActivePromoAspect("promo_extra_coins"));
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(Showing(*coins));

    // A removed promo's badge hides, then goes; a disabled row catches up when enabled again.
    RemoveItem(2);
    // Read before any step runs, while the hidden badge still exists. After the steps below,
    // `coins` is compared as an address and no longer dereferenced.
    EXPECT_FALSE(Showing(*coins));
    EXPECT_EQ(Styles(hud), (std::vector<std::string>{"promo_location_boost", "promo_max_bet"}));
    Step(0.1, 5);
    // Other badges remain in the scene, so the search may well find one; what matters is that it
    // is not the removed badge.
    EXPECT_EQ(Find<PromoIcon>() == coins, false);
    // Promo 3 goes and promo 4 comes while the row is off, and no frame runs after it is switched
    // on, so enabling must itself rebuild the list. Promo 4 ends in 4 h and promo 1 in 3 h, hence
    // promo 1 first.
    hud.GetGameObject().SetActive(false);
    RemoveItem(3);
    Put(4, "promo_extra_coins", 4 * kHourMs);
    hud.GetGameObject().SetActive(true);
    EXPECT_EQ(Styles(hud), (std::vector<std::string>{"promo_max_bet", "promo_extra_coins"}));
}

TEST_F(PromoViewsTest, AMissingBadgeIsLoggedAndTheOthersStillSort) {
    // Must name the same key as the path written out in the fixture's constructor, so this also
    // holds BadgePath to that spelling.
    bundles.assets.erase(Varko::Core::PopUpFactory::BundleTemplatePath(PromoTemplates::BadgePath("promo_location_boost")));
    auto& hud = MakeRow<Varko::Promo::PromoHud>(&PromoTemplates::BuildHud);
    // The promo without a badge ends between the other two (2 h, 1 h, 30 min). Leaving it out must
    // not disturb the sorting of its neighbours: 3, then 1.
    Put(1, "promo_max_bet", 2 * kHourMs);
    Put(2, "promo_location_boost", kHourMs);
    Put(3, "promo_extra_coins", kHourMs / 2);
    EXPECT_EQ(Styles(hud), (std::vector<std::string>{"promo_extra_coins", "promo_max_bet"}));
    bool logged = false;
    for (const auto& entry : log.entries) logged = logged || entry.message.starts_with("[PromoHud] [UpdateOffer] ");
    EXPECT_TRUE(logged);
}

TEST_F(PromoViewsTest, ABadgeBubblesOnceItsCountdownReachesTheThresholdAndKeepsBubbling) {
    auto& hud = MakeRow<Varko::Promo::PromoHud>(&PromoTemplates::BuildHud);
    // Each badge is made after the frame's updates: its threshold is set before its first one.
    Put(1, "promo_max_bet", 61'500);
    // Fetched without a frame after Put, so the threshold can still be changed before the badge's
    // first update reads it.
    PromoIcon* late = hud.IconOrNull(promos->GetActivePromoAspect("promo_max_bet"));
    ASSERT_NE(late, nullptr);
    late->timeRestForBubble = 60;
    Put(2, "promo_extra_coins", 30'500);
    PromoIcon* soon = hud.IconOrNull(promos->GetActivePromoAspect("promo_extra_coins"));
    ASSERT_NE(soon, nullptr);
    soon->timeRestForBubble = 60;
    Frame();
    // 30'500 ms is already below the 60 s threshold, while 61'500 ms counts as 61 whole seconds
    // and is still above it.
    EXPECT_TRUE(soon->IsBubbling());  // under the threshold at its first frame
    EXPECT_FALSE(late->IsBubbling());  // 61 s left
    EXPECT_TRUE(late->UpdatesPaused()) << "nothing to look at before its next whole second";
    // The scripted link keeps the server clock still: the countdown is moved on by hand. Taken
    // out and stored again first, still above the threshold: the badge reads the new timer.
    const std::int64_t now = client.TimeContext().GameTime();
    // The badge's timer is stored under "Promo_" and the promo's id. Both replacement timers count
    // from the same `now`, so 90'500 ms reads as 90 s and 60'500 ms as 60 s.
    timers.Unset("Promo_1");
    timers.Set("Promo_1", Varko::Client::GameTimer(std::make_shared<Varko::Client::AspectGameTime>(now + 90'500, 0),
                                                   client.TimeContext()));
    Frame();
    EXPECT_FALSE(late->IsBubbling());  // 90 s left
    timers.Set("Promo_1", Varko::Client::GameTimer(std::make_shared<Varko::Client::AspectGameTime>(now + 60'500, 0),
                                                   client.TimeContext()));
    Frame();
    // 60 whole seconds equal the threshold exactly, so the comparison includes it.
    EXPECT_TRUE(late->IsBubbling());  // 60 s left
    EXPECT_TRUE(late->GetGameObject().GetComponent<Engine::Animator>()->GetBool("Bubble"));
    Step(5.0, 2);
    EXPECT_TRUE(late->IsBubbling());
}

TEST_F(PromoViewsTest, ABadgeLiftedToTheFrontCountsAsAnOpenPopUpUntilMovedBack) {
    auto& hud = MakeRow<Varko::Promo::PromoHud>(&PromoTemplates::BuildHud);
    Put(1, "promo_location_boost", kHourMs, 50);
    PromoIcon* badge = hud.Icons().at(0);
    const auto open = [this] { return context.counters.GetValue(Varko::Core::CounterID::NumActivePopUps); };
    const auto before = open();
    badge->MoveToFront();
    // The second call must not count again: two lifts raise the counter by one, and a single
    // MoveBack takes it down to where it began.
    badge->MoveToFront();
    EXPECT_EQ(open(), before + 1);
    badge->MoveBack();
    Frame();
    EXPECT_EQ(open(), before);
}

TEST_F(PromoViewsTest, TheWindowShowsValueAndIntegerMultiplierAndClosesWhenItsPromoGoes) {
    // The four pairs fit 1 + value / 100 in whole numbers: 150 / 100 is 1, so 150 gives 2, and 200
    // gives 3.
    for (const auto& [value, multiplier] : {std::pair{50, 1}, std::pair{100, 2}, std::pair{150, 2}, std::pair{200, 3}}) {
        const auto items = PromoView::ValueItems(value);
        ASSERT_EQ(items.size(), 2U);
        EXPECT_EQ(items[0].ToString(), std::to_string(value));
        EXPECT_EQ(items[1].ToString(), std::to_string(multiplier)) << value;
    }
    auto& hud = MakeRow<Varko::Promo::PromoHud>(&PromoTemplates::BuildHud);
    Put(1, "promo_location_boost", kHourMs, 50);
    hud.Icons().at(0)->GetGameObject().GetComponent<Engine::Button>()->Click();
    Frame();
    PromoPopup* window = Find<PromoPopup>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowPromoPopup]"));
    std::vector<Varko::Framework::TextFormatItem> shown;
    // The window's text must hold the same two items that ValueItems makes for the promo's value,
    // here 50 and 1.
    window->desc->GetFormatItems(shown);
    EXPECT_EQ(shown, PromoView::ValueItems(50));

    window->ShowVarkoWheel();
    EXPECT_EQ(views.prizeWheelOpened, 1);
    EXPECT_TRUE(window->Hiding());

    // A second window whose promo is removed goes at once, with no hide animation.
    PromoPopup* second = PromoPopup::Show(factory, *promos->GetActivePromoAspect("promo_location_boost"));
    ASSERT_NE(second, nullptr);
    RemoveItem(1);
    EXPECT_TRUE(second->GetGameObject().IsDestroyRequested());
    // A badge whose promo went opens nothing.
    Step(0.1, 6);
    EXPECT_EQ(Find<PromoPopup>(), nullptr);
}

TEST_F(PromoViewsTest, AStyleWithNoWindowIsLoggedAsTheFactorysOfferAndShowsNothing) {
    bundles.assets.erase(Varko::Core::PopUpFactory::BundleTemplatePath(PromoTemplates::PopupPath("promo_max_bet")));
    Put(1, "promo_max_bet", kHourMs, 50);
    EXPECT_EQ(PromoPopup::Show(factory, *promos->GetActivePromoAspect("promo_max_bet")), nullptr);
    Frame();
    EXPECT_EQ(Find<PromoPopup>(), nullptr);
    std::vector<std::string> errors;
    for (const auto& entry : log.entries) {
        // Searches by the tail of the tag and checks its start afterwards. The spelling matters:
        // the error begins "[PopupFactory]", while an opened window is logged under
        // "[PopUpFactory]".
        if (entry.message.find("ShowPromoPopup] ") != std::string::npos) errors.push_back(entry.message);
    }
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(errors[0].starts_with("[PopupFactory] [ShowPromoPopup] ")) << errors[0];
}

TEST_F(PromoViewsTest, ALabelShowsTheFirstActiveStyleAndFallsBackWhenItGoes) {
    Engine::GameObject* holder = Engine::GameObject::Create("Label");
    Engine::GameObject* content = Engine::GameObject::Create("Content", holder);
    // Switched off while the view is added and filled in, so its first enable already sees the
    // content, the styles and both promos.
    holder->SetActive(false);
    auto* view = holder->AddComponent<PromoView>();
    view->content = content;
    // The list order is the priority. Promo "promo_extra_coins" is put first and both have the
    // same time left, yet "promo_max_bet" is shown.
    view->styles = {"promo_max_bet", "promo_extra_coins"};
    Put(1, "promo_extra_coins", kHourMs, 100);
    Put(2, "promo_max_bet", kHourMs, 50);
    holder->SetActive(true);
    ASSERT_NE(view->Shown(), nullptr);
    EXPECT_EQ(view->Shown()->Style(), "promo_max_bet");
    RemoveItem(2);
    ASSERT_NE(view->Shown(), nullptr);
    EXPECT_EQ(view->Shown()->Style(), "promo_extra_coins");
    EXPECT_TRUE(content->ActiveSelf());
    RemoveItem(1);
    EXPECT_EQ(view->Shown(), nullptr);
    // Content is a child of the view's object, so hiding it leaves the view's own object active.
    EXPECT_FALSE(content->ActiveSelf());
}

}  // namespace
}  // namespace VarkoTest
