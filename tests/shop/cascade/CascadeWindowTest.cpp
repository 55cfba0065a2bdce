// The cascade offer window and its entry views over the code-built template, frame by frame with
// the shop over its scripted server.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "popups/windows/WindowBaseView.h"
#include "popups/windows/YesNoDialog.h"
#include "shop/cascade/CascadeGroup.h"
#include "shop/cascade/CascadeGroupView.h"
#include "shop/cascade/CascadeItemOrBonusPackView.h"
#include "shop/cascade/CascadeItemOrBonusView.h"
#include "shop/cascade/CascadeLotView.h"
#include "shop/cascade/CascadeOfferConfig.h"
#include "shop/cascade/CascadeOfferController.h"
#include "shop/cascade/CascadeOfferPopup.h"
#include "shop/cascade/CascadePrizeView.h"
#include "shop/cascade/CascadeTemplates.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusCounterView.h"
#include "tests/shop/ShopViewsFixture.h"
#include "tests/support/assets/GroupShown.h"

namespace VarkoTest {
namespace {

using Varko::CascadeOffers::CascadeGroupView;
using Varko::CascadeOffers::CascadeLotView;
using Varko::CascadeOffers::CascadeLotViewState;
using Varko::CascadeOffers::CascadeOfferController;
using Varko::CascadeOffers::CascadeOfferPopup;
using Varko::Shop::ShopLotPriceMode;
using State = CascadeLotViewState;

// Lot specs carry item types as plain integers, so the enum values are cast once here and reused
// for both prices and content.
constexpr std::int32_t kEnergy = static_cast<std::int32_t>(ItemType::energy);
constexpr std::int32_t kDiamonds = static_cast<std::int32_t>(ItemType::diamonds);

// Joins the inherited shop, bundles and window queue with a cascade controller. The tests press
// buttons and send purchase statuses by hand, then read the window's views and the callback
// results.
class CascadeWindowTest : public ShopViewsTest {
protected:
    // Runs after the base fixture is built, so the inherited bundles can already take the asset.
    // Both steps must precede any opening: the configuration under PATH tells which template the
    // popup uses, and that template has to be registered.
    CascadeWindowTest() {
        Varko::CascadeOffers::CascadeTemplates::RegisterAll();
        auto config = std::make_shared<Varko::CascadeOffers::Settings::CascadeOfferConfig>();
        config->cascadeOfferPopup.templatePath = Varko::CascadeOffers::CascadeTemplates::POPUP_PATH;
        bundles.assets[std::string(Varko::CascadeOffers::Settings::CascadeOfferConfig::PATH)] = config;
    }
    /// Open windows go before the controller and the results they report to.
    ~CascadeWindowTest() override { EngineTest::player.reset(); }

    /// A head and three steps sold for diamonds; the last step's last entry is the final prize.
    void ChainCatalog(std::vector<std::string> headTags = {"NextLotId:s1"}) {
        // The NextLotId tags form the chain head, s1, s2, s3, and s3 ends it by having none. The
        // Off and More numbers include fractions on purpose, because the badge test checks that
        // 20.9, 0.5 and 7.5 are cut to whole numbers. The 100 diamonds must stay the last entry of
        // s3, since the prize checks rely on it.
        LoadCatalog({{.id = "head", .priceType = kDiamonds, .priceNum = 5, .tags = std::move(headTags),
                      .content = {{kEnergy, 10}}},
                     {.id = "s1", .priceType = kDiamonds, .priceNum = 5, .tags = {"NextLotId:s2", "Off:20.9", "More:50"},
                      .content = {{kEnergy, 20}}},
                     {.id = "s2", .priceType = kDiamonds, .priceNum = 5, .tags = {"NextLotId:s3", "More:30"},
                      .content = {{kEnergy, 30}}},
                     {.id = "s3", .priceType = kDiamonds, .priceNum = 5, .tags = {"Off:0.5", "More:7.5"},
                      .content = {{kEnergy, 40}, {kDiamonds, 100}}}});
    }

    /// Starts the cascade of the head and lets the window open and show.
    CascadeOfferPopup* Open(double factor = 1.0) {
        // An EXPECT is used because a fatal assertion cannot return from a function with a result.
        // A failed start therefore goes on to the search below, which may give null, so callers
        // assert on the pointer before using it.
        EXPECT_TRUE(cascades.StartCascadeOfferQueue(shop.Catalog().GetLotOrNull("head"), ShopLotPriceMode::PreferInGame,
                                                    factor, [this](bool result) { results.push_back(result); }));
        // Starting the cascade only hands the window to the queue. The bump lets the queue go on,
        // and settling runs the frames in which the window appears.
        queue.Bump();
        Settle();
        return Find<CascadeOfferPopup>();
    }

    // Positions in the column run against the chain: with the standard catalogue 0 is s3, 2 is s1
    // and 3 is the head. Every position used in these tests follows this order.
    static CascadeGroupView& Column(CascadeOfferPopup& popup) { return *popup.groupLotView.Get(); }

    // Read afresh on each call, in column order, so a whole row of states can be compared before
    // and after a purchase.
    static std::vector<State> States(CascadeOfferPopup& popup) {
        std::vector<State> states;
        for (int i = 0; i < Column(popup).CountLotViews(); ++i) states.push_back(Column(popup).GetCascadeLotView(i)->State());
        return states;
    }
    static std::vector<std::string> LotIds(CascadeOfferPopup& popup) {
        std::vector<std::string> ids;
        for (int i = 0; i < Column(popup).CountLotViews(); ++i) {
            ids.push_back(Column(popup).GetCascadeLotView(i)->ShopLot()->InternalId());
        }
        return ids;
    }
    // The result is -1 when no prize is set, which cannot be mistaken for a real count in a failed
    // check.
    static std::int64_t ShownPrize(CascadeOfferPopup& popup) {
        const auto& prize = popup.prizeView->itemOrBonusView->ItemOrBonus();
        return prize ? prize->ItemCount() : -1;
    }

    /// Presses the buy button of the lot view at the column position and answers the purchase.
    void Buy(CascadeOfferPopup& popup, int position, PurchaseStatus status) {
        // The lot id is copied before the press, so the answer names the lot that was pressed even
        // if the window moves on. The frame between press and status keeps request and answer
        // apart. The closing settle lets the step change finish, which makes this helper unfit for
        // checks on timing right after a purchase.
        CascadeLotView* view = Column(popup).GetCascadeLotView(position);
        const std::string lotId = view->ShopLot()->InternalId();
        view->OnBuyButtonClick();
        Frame();
        Status(status, lotId);
        Settle();
    }

    // Members go after the destructor body, in reverse order: results, then this controller, then
    // the inherited objects it was built from. By then the body has already dropped the player,
    // and the windows with it.
    CascadeOfferController cascades{bundles, queue, shop};
    // Gets one entry for each call of the finish callback. Comparing it with a list of one value
    // thus checks both the outcome and that it was reported just once.
    std::vector<bool> results;
};

// Walks the whole chain: s1 is bought, s2 is refused and then bought, and s3 ends the cascade. The
// active position moves 2, 1, 0 as the steps complete.
TEST_F(CascadeWindowTest, StepsAreBoughtInOrderAndTheLastClosesTheWindowWithSuccess) {
    ChainCatalog();
    CascadeOfferPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowCascadeOffer"));
    EXPECT_EQ(LotIds(*popup), (std::vector<std::string>{"s3", "s2", "s1", "head"}));
    // The head is Completed from the start although nothing was bought in this test: the cascade
    // takes its head as already paid for and offers only what follows.
    EXPECT_EQ(States(*popup), (std::vector<State>{State::Inactive, State::Inactive, State::Active, State::Completed}));
    EXPECT_EQ(ShownPrize(*popup), 100);  // Round(100, 100): the first step's share, once shown
    // The window holds one bar block while it is open. The matching check for 0 at the end shows
    // that closing gives it back.
    EXPECT_EQ(views.effects.BarBlockCounter(), 1);

    Buy(*popup, 2, PurchaseStatus::InGameSuccess);
    EXPECT_EQ(States(*popup), (std::vector<State>{State::Inactive, State::Active, State::Completed, State::Completed}));
    EXPECT_EQ(popup->ActiveLotIndex(), 1);
    // Only the 20 energy of s1 is counted. The head's 10 energy is not in the list, as the cascade
    // started without a purchase of the head.
    ASSERT_EQ(shop.GetPurchasedGoods().PurchasedItemOrBonuses().size(), 1U);
    EXPECT_EQ(shop.GetPurchasedGoods().PurchasedItemOrBonuses().front().ItemCount(), 20);

    // A failed purchase keeps the step.
    Buy(*popup, 1, PurchaseStatus::InGameReject);
    EXPECT_EQ(popup->ActiveLotIndex(), 1);
    Buy(*popup, 1, PurchaseStatus::InGameSuccess);
    // The last step is pressed by hand and not through Buy, whose settling would run past the
    // short wait between the last purchase and the closing of the window.
    Column(*popup).GetCascadeLotView(0)->OnBuyButtonClick();
    Frame();
    Status(PurchaseStatus::InGameSuccess, "s3");
    // The popup knows its result as soon as the status arrives, but the callback comes later: it
    // is still silent after the 0.3 s step, and has been called once the further 0.2 s have passed
    // and the window has settled.
    EXPECT_TRUE(popup->Result());
    Step(0.3);
    EXPECT_TRUE(results.empty());  // 0.4 s after the last purchase
    Step(0.2);
    Settle();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Find<CascadeOfferPopup>(), nullptr);
    EXPECT_EQ(views.effects.BarBlockCounter(), 0);
}

// Checks the rule twice, by what the player can see and by calling the click handlers directly.
TEST_F(CascadeWindowTest, OnlyTheActiveStepBuys) {
    ChainCatalog();
    CascadeOfferPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Only the active step offers its buy button to a press: the steps still to come and the
    // bought head keep theirs out of reach.
    const auto offered = [&] {
        // The views are asked again on each call, so the same lambda serves before and after the
        // purchase. A button counts only if its game object is really seen.
        std::vector<bool> seen;
        for (int i = 0; i < Column(*popup).CountLotViews(); ++i) seen.push_back(Seen(Column(*popup).GetCascadeLotView(i)->buyButton->GetGameObject()));
        return seen;
    };
    EXPECT_EQ(offered(), (std::vector<bool>{false, false, true, false}));
    const std::size_t sentBefore = SentActions().size();
    // Calling the handler directly goes round the hidden button. No action is sent and no purchase
    // becomes pending, so the views refuse by their state and do not lean on the button being out
    // of reach.
    Column(*popup).GetCascadeLotView(3)->OnBuyButtonClick();  // the head
    Column(*popup).GetCascadeLotView(0)->OnBuyButtonClick();  // an inactive step
    EXPECT_EQ(SentActions().size(), sentBefore);
    EXPECT_EQ(shop.NumPendingPurchases(), 0U);
    Buy(*popup, 2, PurchaseStatus::InGameSuccess);
    EXPECT_EQ(offered(), (std::vector<bool>{false, true, false, false})) << "the next step takes over the button";
}

// After s1 is bought, s2 is still open, so the close button asks first. Answering yes ends the
// cascade with false: one bought step does not make it a success.
TEST_F(CascadeWindowTest, ClosingEarlyAfterYesReportsFailure) {
    ChainCatalog();
    CascadeOfferPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Buy(*popup, 2, PurchaseStatus::InGameSuccess);
    popup->OnCloseButton();
    Settle();
    auto* dialog = Find<Varko::Core::YesNoDialog>();
    ASSERT_NE(dialog, nullptr);
    // The answer starts two closings, that of the dialog and that of the offer window behind it,
    // so the frames are settled twice before the result is read.
    dialog->OnButtonClickedAndHide(Varko::Core::DialogCompleteState::YES);
    Settle();
    Settle();
    std::string lines;
    // The log is gathered only to be printed with a failed check, where it shows how far the
    // closing got.
    for (const auto& entry : log.entries) lines += entry.message + "\n";
    EXPECT_EQ(results, std::vector<bool>{false}) << lines;
    EXPECT_EQ(Find<CascadeOfferPopup>(), nullptr);
}

TEST_F(CascadeWindowTest, BadgesShowOnlyForAHeadBoughtAtFactorOneAndOffWinsOverMore) {
    ChainCatalog();
    CascadeOfferPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Position 2 is s1, which carries both Off:20.9 and More:50. The off badge is shown and the
    // more badge stays hidden.
    CascadeLotView& first = *Column(*popup).GetCascadeLotView(2);
    ASSERT_TRUE(first.offBadge->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first.percentMoreBadge->GetGameObject().ActiveSelf());
    std::vector<Varko::Framework::TextFormatItem> items;
    // The badge fills in the values for its text by id, so the percent is looked up by name and
    // not by its place in the list.
    first.offBadge->GetFormatItems(items);
    const auto percent = std::find_if(items.begin(), items.end(), [](const auto& item) { return item.id == "percent"; });
    ASSERT_NE(percent, items.end());
    EXPECT_EQ(percent->strval, "20") << "20.9 cut to a whole number";
    // s2 has More:30 and no Off tag, so nothing stands in the way of its more badge.
    EXPECT_TRUE(Column(*popup).GetCascadeLotView(1)->percentMoreBadge->GetGameObject().ActiveSelf());
    // Off 0.5 cuts to 0: no off badge, so the more badge shows 7.5 cut to 7.
    CascadeLotView& last = *Column(*popup).GetCascadeLotView(0);
    EXPECT_FALSE(last.offBadge->GetGameObject().ActiveSelf());
    ASSERT_TRUE(last.percentMoreBadge->GetGameObject().ActiveSelf());
    // The list is used again for another badge. Were the old items left in front, the search could
    // find the earlier 20 and miss the new value.
    items.clear();
    last.percentMoreBadge->GetFormatItems(items);
    const auto more = std::find_if(items.begin(), items.end(), [](const auto& item) { return item.id == "percent"; });
    ASSERT_NE(more, items.end());
    EXPECT_EQ(more->strval, "7");
    // The first window has to be gone before the second opening, or the search by type could
    // return it in place of the scaled one.
    popup->windowBaseView->HideAndDestroy();
    Settle();

    // The same catalogue at factor 2.0 shows no badge on any step, though the tags that gave
    // badges above are unchanged.
    CascadeOfferPopup* scaled = Open(2.0);
    ASSERT_NE(scaled, nullptr);
    for (int i = 0; i < Column(*scaled).CountLotViews(); ++i) {
        EXPECT_FALSE(Column(*scaled).GetCascadeLotView(i)->offBadge->GetGameObject().ActiveSelf());
        EXPECT_FALSE(Column(*scaled).GetCascadeLotView(i)->percentMoreBadge->GetGameObject().ActiveSelf());
    }
}

// The window starts with 100 diamonds. A change to 50 diamonds keeps the type, so the number
// counts down, while a bonus has no number to count to and replaces the prize at once.
TEST_F(CascadeWindowTest, ThePrizeCountsWithinOneTypeAndJumpsToABonus) {
    ChainCatalog();
    CascadeOfferPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Varko::CascadeOffers::CascadePrizeView& prize = *popup->prizeView.Get();
    Engine::Animator& look = *prize.animator.Get();
    prize.SetPrize(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(
        BrisenKovald::Server::ItemUnit::FromCount(ItemType::diamonds, std::nullopt, 50), std::nullopt));
    prize.UpdateState();
    EXPECT_TRUE(prize.counterView->IsPlaying());
    // The animator is moved on by hand for a moment, so that the bubble state can be seen before
    // settling runs the animation to its end.
    look.Advance(0.01F);
    EXPECT_EQ(look.GetCurrentAnimatorStateInfo(look.GetLayerIndex("Bubble")).name, "Bubble") << "the prize bubbles";
    Settle();
    EXPECT_EQ(ShownPrize(*popup), 50);
    std::optional<BrisenKovald::Server::BonusDesc> premium;
    // The parser reports success by its return value and fills the optional, so the bonus is used
    // only after this assertion.
    ASSERT_TRUE(BrisenKovald::Server::BonusDesc::TryParseFromTag("Premium@1d", premium));
    const auto bonus = std::make_shared<const BrisenKovald::Server::ItemOrBonus>(std::nullopt, premium);
    prize.SetPrize(bonus);
    prize.UpdateState();
    EXPECT_FALSE(prize.counterView->IsPlaying());
    // Compares pointers: the view holds the very object that was set, with no frame needed in
    // between.
    EXPECT_EQ(prize.itemOrBonusView->ItemOrBonus(), bonus);
}

/// A pack view of animated entries over a sample whose animator knows the three parameters.
class CascadePackTest : public ShopViewsTest {
protected:
    // Builds the least an animated entry needs: a controller with its parameters, one layer with
    // one state, and a view wired to the animator. The sample is switched off last, as it serves
    // only as the model for the entries and should not show itself.
    CascadePackTest() {
        Engine::GameObject* root = Engine::GameObject::Create("Pack");
        pack = root->AddComponent<Varko::CascadeOffers::CascadeItemOrBonusPackView>();
        Engine::GameObject* sample = Engine::GameObject::Create("Sample", root);
        auto controller = std::make_shared<Engine::AnimatorController>("Entry");
        controller->AddParameter("Visibility", Engine::AnimatorControllerParameterType::Bool);
        controller->AddParameter("Force", Engine::AnimatorControllerParameterType::Bool);
        controller->AddParameter("Bubble", Engine::AnimatorControllerParameterType::Trigger);
        controller->AddLayer("Base").AddState("Idle");
        auto* look = sample->AddComponent<Engine::Animator>();
        look->SetRuntimeAnimatorController(controller);
        auto* view = sample->AddComponent<Varko::CascadeOffers::CascadeItemOrBonusView>();
        view->animator = look;
        sample->SetActive(false);
        pack->itemSample = view;
    }

    // Entries differ only in their energy count, so the count tells in each check which entry a
    // view holds.
    static Varko::CascadeOffers::ItemOrBonusPack Entries(std::initializer_list<std::int64_t> counts) {
        auto list = std::make_shared<std::vector<Varko::CascadeOffers::ItemOrBonusPtr>>();
        for (const std::int64_t count : counts) {
            list->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(
                BrisenKovald::Server::ItemUnit::FromCount(ItemType::energy, std::nullopt, count), std::nullopt));
        }
        return list;
    }
    // The pack hands out its entries by their base type. The cast gives null for a view that is
    // not of the animated kind.
    std::vector<Varko::CascadeOffers::CascadeItemOrBonusView*> Views() const {
        std::vector<Varko::CascadeOffers::CascadeItemOrBonusView*> all;
        for (auto* view : pack->ItemOrBonusViews()) all.push_back(dynamic_cast<Varko::CascadeOffers::CascadeItemOrBonusView*>(view));
        return all;
    }
    /// The end of every running animation.
    void EndAnimations() {
        // The idle controller built above plays no real clips, so the two calls that end an
        // animation are made by hand. The order matters to the checks: first the change of
        // content, then the stop that lets a hidden view go. The sample is a child too and is
        // visited as well.
        for (Engine::GameObject* child : pack->GetGameObject().Children()) {
            if (auto* view = child->GetComponent<Varko::CascadeOffers::CascadeItemOrBonusView>()) {
                view->OnChange();
                view->OnAnimationStop();
            }
        }
        Frame();
    }

    Varko::CascadeOffers::CascadeItemOrBonusPackView* pack = nullptr;
};

// Views of 1, 2, 3 turn into 20, 30. The view of 3 takes 20, the view of 2 takes 30, and the view
// of 1 is left over and hides.
TEST_F(CascadePackTest, ChangeBubblesTheLastViewsFirstAndHidesTheRest) {
    pack->SetPrevPack(Entries({1, 2, 3}));
    pack->SetActualPack(Entries({20, 30}));
    // Until Change is called the pack shows the previous entries, hence three views and not two.
    pack->UpdateState();
    const auto before = Views();
    ASSERT_EQ(before.size(), 3U);
    for (auto* view : before) EXPECT_TRUE(view->Visibility());
    pack->Change();
    const auto after = Views();
    ASSERT_EQ(after.size(), 2U);
    EXPECT_EQ(after[0], before[2]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_TRUE(after[0]->FixState());  // still shows 3 until its animation says so
    EXPECT_EQ(after[0]->ItemOrBonus()->ItemCount(), 20);
    EXPECT_FALSE(before[0]->Visibility());
    // The leftover view has left the list but is still playing its hide animation, so the pool
    // must not have it yet; otherwise it could be handed out again while on screen.
    EXPECT_EQ(pack->PooledCount(), 0U);
    EndAnimations();
    EXPECT_EQ(pack->PooledCount(), 1U);  // the hidden view went back after its hide animation
    EXPECT_FALSE(before[0]->GetGameObject().ActiveSelf());
    pack->Change();  // the actual pack shows: nothing more
    EXPECT_EQ(Views().size(), 2U);
}

// The opposite case: one view of 1 becomes 10, 20, 30. The existing view is kept for the first
// entry, and two more are taken for the rest.
TEST_F(CascadePackTest, ChangeTakesNewViewsForExtraEntries) {
    pack->SetPrevPack(Entries({1}));
    pack->SetActualPack(Entries({10, 20, 30}));
    pack->UpdateState();
    auto* only = Views().front();
    pack->Change();
    const auto after = Views();
    ASSERT_EQ(after.size(), 3U);
    EXPECT_EQ(after[0], only);
    EXPECT_EQ(after[1]->ItemOrBonus()->ItemCount(), 20);
    EXPECT_EQ(after[2]->ItemOrBonus()->ItemCount(), 30);
    EXPECT_TRUE(after[2]->Visibility());
    // Force stays false, so the added entry comes in through its animation and does not jump to
    // its shown state.
    EXPECT_FALSE(after[2]->GetGameObject().GetComponent<Engine::Animator>()->GetBool("Force"));
    // A view already visible does not show again.
    EXPECT_FALSE(after[2]->Show(false));
}

}  // namespace
}  // namespace VarkoTest
