// Contract offers: the items, the lots built from the catalogue, the queued windows, the windows
// and the badge and catalogue views, frame by frame over the code-built templates.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "peers/items/StateFlags.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/contracts/ContractContent.h"
#include "shop/contracts/ContractOfferBadgePanel.h"
#include "shop/contracts/ContractOfferBadgeView.h"
#include "shop/contracts/ContractOfferCatalogView.h"
#include "shop/contracts/ContractOfferConfig.h"
#include "shop/contracts/ContractOfferController.h"
#include "shop/contracts/ContractOfferLotView.h"
#include "shop/contracts/ContractOfferPopup.h"
#include "shop/contracts/ContractParrotView.h"
#include "shop/contracts/ContractRewardPopup.h"
#include "shop/contracts/ContractTemplates.h"
#include "widgets/ads/OfferwallRewardPopup.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "tests/shop/ShopViewsFixture.h"
#include "tests/support/assets/GroupShown.h"

namespace VarkoTest {
namespace {

using Varko::ContractOffers::ContractLot;
using Varko::ContractOffers::ContractOfferController;
using Varko::ContractOffers::ContractOfferPopup;
using Varko::ContractOffers::ContractRewardPopup;
using Varko::ContractOffers::View::ContractOfferBadgePanel;
using Varko::ContractOffers::View::ContractOfferBadgeView;
using Varko::ContractOffers::View::ContractOfferCatalogView;

// Feeds contract items and catalogue lots through the scripted link and checks what the
// controller, its windows and its views make of them. The fixture registers the templates, the
// popup config and the item descriptor; a test then loads the catalogue, puts the contract item
// and steps frames until the result shows. The offer and reward windows wait in the shared queue
// until it is bumped, or are shown directly. The split of a lot into immediate and periodic
// rewards is checked on its own first, because the reward checks further down build on it.
constexpr std::int32_t kEnergy = static_cast<std::int32_t>(ItemType::energy);
constexpr std::int32_t kDiamonds = static_cast<std::int32_t>(ItemType::diamonds);
constexpr std::int32_t kContractId = 300;
constexpr std::int32_t kCollect = static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Collect);

// The type sits from bit 18 upwards and the count fills the 18 bits below it, so a count must stay
// within 0 to 262143; a larger or negative one would spill into the type.
std::int32_t Packed(ItemType type, std::int32_t count) { return (static_cast<std::int32_t>(type) << 18) | count; }

TEST(ContractLotSplit, TheLastEntriesArePeriodic) {
    // Each entry's count equals its position, so ItemCount() alone tells which entry ended up on
    // which side of the split.
    const auto lot = MakeLot({.id = "l", .content = {{kEnergy, 1}, {kEnergy, 2}, {kEnergy, 3}, {kEnergy, 4}, {kEnergy, 5}}});
    struct Case {
        std::int32_t last;
        std::size_t immediate;
        std::size_t periodic;
    };
    // `last` counts entries from the end of the content. With five entries, 2 gives 3 immediate
    // and 2 periodic; 9 is more than there are, so all five are periodic; 0 and -1 both leave
    // nothing periodic.
    for (const Case c : {Case{2, 3, 2}, Case{5, 0, 5}, Case{9, 0, 5}, Case{0, 5, 0}, Case{-1, 5, 0}}) {
        const ContractLot contract(lot, 7, c.last, 2, "icon");
        EXPECT_EQ(contract.ImmediateReward().size(), c.immediate) << c.last;
        EXPECT_EQ(contract.PeriodicReward().size(), c.periodic) << c.last;
    }
    // Order survives the split: the immediate part ends with entry 3 and the periodic part starts
    // with entry 4.
    const ContractLot split(lot, 7, 2, 2, "icon");
    EXPECT_EQ(split.ImmediateReward().back().ItemCount(), 3);
    EXPECT_EQ(split.PeriodicReward().front().ItemCount(), 4);
    // A contract without a lot must answer with empty values, although it asks for one periodic
    // entry and there is no content to take it from.
    const ContractLot none(nullptr, 1, 1, 1, "");
    EXPECT_TRUE(none.PeriodicReward().empty());
    EXPECT_EQ(none.InternalId(), "");
}

// Adds a contract controller to the shop views fixture. The member `contracts` is constructed
// before the constructor body runs, so the config and the descriptor set up there reach a
// controller that already exists.
class ContractsTest : public ShopViewsTest {
protected:
    ContractsTest() {
        views.contracts = &contracts;
        Varko::ContractOffers::ContractTemplates::RegisterAll();
        Engine::Templates::Register(Varko::Ads::OfferwallRewardPopup::CARRIER_TEMPLATE_PATH,
                                    &Varko::Ads::OfferwallRewardPopup::BuildCarrierTemplate);
        auto config = std::make_shared<Varko::ContractOffers::Settings::ContractOfferConfig>();
        config->contractOfferPopup.templatePath = Varko::ContractOffers::ContractTemplates::OFFER_POPUP_PATH;
        config->contractRewardPopup.templatePath = Varko::ContractOffers::ContractTemplates::REWARD_POPUP_PATH;
        bundles.assets[std::string(Varko::ContractOffers::Settings::ContractOfferConfig::PATH)] = config;
        auto descs = std::make_shared<com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList>();
        auto* desc = descs->add_descs();
        // The descriptor has to arrive before any contract item. Its "group" value, "contracts",
        // is the group of every lot in ContractCatalog(), which is how an item of this type finds
        // its lots.
        desc->set_type(static_cast<std::int32_t>(ItemType::offerContract));
        desc->set_item_class(static_cast<std::int32_t>(BrisenKovald::Enums::ItemClass::offerContract));
        BrisenKovald::Peers::StateFlags::Describe(*desc);
        auto* group = desc->add_customs();
        group->set_id("group");
        group->set_str("contracts");
        script->Receive(descs, Now());
        Frame();
    }
    /// Open windows and panels go before the controller they follow.
    ~ContractsTest() override {
        // Members are destroyed only after this body, so resetting the player here takes the scene
        // down while `contracts` is still alive. The pointer in `views` is cleared next because it
        // would otherwise outlive the controller.
        EngineTest::player.reset();
        views.contracts = nullptr;
    }

    /// Creates or updates the contract item.
    void PutContract(bool canBuy, std::vector<std::int32_t> rewards = {}, const std::string& name = "gold") {
        auto list = NewList();
        auto* record = list->add_changed();
        // The id is fixed, so the first call creates the item and later calls change the same one.
        // The record's name picks the lots by their ContractType tag, the active flag makes the
        // contract buyable, and the packed numbers are the rewards waiting to be collected.
        record->set_id(kContractId);
        record->set_type(static_cast<std::int32_t>(ItemType::offerContract));
        record->set_name(name);
        record->set_state(BrisenKovald::Peers::StateFlags{.active = canBuy}.State());
        for (const std::int32_t reward : rewards) record->add_nums(reward);
        script->Receive(list, Now());
        // The frame lets the change spread before the test looks at it; callers rely on this and
        // check straight after the call.
        Frame();
    }

    // Five lots in one group, of which a "gold" contract gets three: c7, c14 and c30. The lot
    // "bad" names gold but its days are not a number, and "other" is for silver only.
    void ContractCatalog() {
        // Tag values split at "|" and match the contract types by place. For gold, second in
        // "silver|gold", the icon is the empty piece after "icon_a|", so c7 falls back to a
        // default icon. SpecialContentLast:1 makes the last entry of each lot periodic, leaving 10
        // energy as the immediate reward of c7.
        LoadCatalog({{.id = "c7", .group = "contracts", .priceType = kDiamonds, .priceNum = 5,
                      .tags = {"ContractType:silver|gold", "IconId:icon_a|", "ContractDays:7", "SpecialContentLast:1"},
                      .content = {{kEnergy, 10}, {kEnergy, 1}}},
                     {.id = "c14", .group = "contracts", .priceType = kDiamonds, .priceNum = 9,
                      .tags = {"ContractType:gold", "ContractDays:14", "SpecialContentLast:1", "Factor:4"},
                      .content = {{kEnergy, 20}, {kEnergy, 2}}},
                     {.id = "c30", .group = "contracts", .priceType = kDiamonds, .priceNum = 20,
                      .tags = {"ContractType:gold", "ContractDays:30", "SpecialContentLast:1", "Factor:6"},
                      .content = {{kEnergy, 30}, {kEnergy, 3}}},
                     {.id = "bad", .group = "contracts", .tags = {"ContractType:gold", "ContractDays:x"},
                      .content = {{kEnergy, 1}}},
                     {.id = "other", .group = "contracts", .tags = {"ContractType:silver", "ContractDays:1"}}});
    }

    // Counts only the collect actions among everything sent, so other traffic, such as a purchase,
    // does not disturb the number.
    [[nodiscard]] std::size_t Claims() {
        const auto actions = SentActions();
        return static_cast<std::size_t>(std::count_if(actions.begin(), actions.end(), [](const auto& action) {
            return action.first == kCollect;
        }));
    }

    ContractOfferController contracts{client, bundles, shop, queue};
};

TEST_F(ContractsTest, LotsComeFromTheCatalogueWithTheirFallbacks) {
    ContractCatalog();
    PutContract(false);
    const auto& contract = contracts.GetContract(kContractId);
    // An ASSERT, since everything below calls through this contract; the comparison is with the
    // shared empty contract rather than with null.
    ASSERT_NE(contract, Varko::ContractOffers::ContractContent::Empty());
    const auto lots = contract->GetLots();
    ASSERT_EQ(lots->size(), 3U);
    EXPECT_EQ((*lots)[0].IconId(), "energy0");  // its piece and the last piece are empty
    // c7 carries no Factor tag, so the default of 2 applies, while c14 brings its own 4.
    EXPECT_EQ((*lots)[0].Factor(), 2);
    EXPECT_EQ((*lots)[1].IconId(), "energy1");  // no "IconId" at all
    EXPECT_EQ((*lots)[1].Factor(), 4);
    EXPECT_EQ((*lots)[2].Days(), 30);
    EXPECT_TRUE(Logged("[ContractContent] [UpdateLotsOp] Lot 'bad' skipped: its contract numbers do not read"));
    // Pointers are compared, not contents: a list rebuilt with equal lots would fail here. A newly
    // received catalogue must then produce a different list.
    EXPECT_EQ(contract->GetLots(), lots);  // built once until something changes
    SendCatalog({});
    EXPECT_NE(contract->GetLots(), lots);
    EXPECT_FALSE(Logged("[ServerClient] Unexpected ItemClass \"offerContract\""));
}

TEST_F(ContractsTest, OneOfferWindowIsQueuedAndOpensOnlyWhileStillBuyable) {
    ContractCatalog();
    int updates = 0;
    int changes = 0;
    PutContract(true);
    // Both subscriptions come after the first PutContract, so the counters cover only the two
    // calls that follow: two change events, and no update event.
    contracts.GetContract(kContractId)->UpdateEvent.Subscribe(this, [&](auto&) { ++updates; });
    contracts.ContractChangingEvent().Subscribe(this, [&](auto&, const auto&) { ++changes; });
    PutContract(true);
    PutContract(true);
    // Three buyable updates in a row leave a single window waiting, so repeated item messages do
    // not stack up offers.
    EXPECT_EQ(queue.Count(), 1U);
    EXPECT_EQ(updates, 0);  // neither group nor name changed
    EXPECT_EQ(changes, 2);
    // The contract stops being buyable while its window still waits. Bumping the queue must then
    // open nothing, which shows that buyability is checked again at opening time and not only when
    // queueing.
    PutContract(false);
    queue.Bump();
    Settle();
    EXPECT_EQ(Find<ContractOfferPopup>(), nullptr);
    // Becoming buyable again offers the window anew, and this time the bump opens it with the
    // three gold lots.
    PutContract(true);
    queue.Bump();
    Settle();
    auto* popup = Find<ContractOfferPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->contractLots->LotViews().size(), 3U);
    EXPECT_EQ(views.effects.BarBlockCounter(), 1);
    // The contract goes away: its window closes.
    RemoveItem(kContractId);
    Settle();
    EXPECT_EQ(Find<ContractOfferPopup>(), nullptr);
    EXPECT_EQ(views.effects.BarBlockCounter(), 0);
    // The handler captures the local `changes` by reference and the controller outlives the test
    // body, so it has to be detached before returning.
    contracts.ContractChangingEvent().Unsubscribe(this);
}

TEST_F(ContractsTest, AnInGamePurchaseClosesAtOnceAndRewardsOnlyOnSuccess) {
    ContractCatalog();
    PutContract(true);
    // The rejection runs first, so no reward window from a success can be left over to confuse its
    // check. Both rounds buy the same lot, c7.
    for (const auto status : {PurchaseStatus::InGameReject, PurchaseStatus::InGameSuccess}) {
        contracts.ShowContractOfferPopup(contracts.GetContract(kContractId));
        Settle();
        auto* popup = Find<ContractOfferPopup>();
        ASSERT_NE(popup, nullptr);
        // The front view belongs to c7, whose id the status below must carry for the answer to
        // match the purchase.
        popup->contractLots->LotViews().front()->OnBuyGameLotButtonClick();
        Settle();
        EXPECT_EQ(Find<ContractOfferPopup>(), nullptr);
        EXPECT_EQ(views.effects.BarBlockCounter(), 1);  // the purchase's own block
        Status(status, "c7");
        Settle();
        // A rejection lifts the purchase's block and the count drops to 0; after a success it is
        // still 1 while the reward window is up.
        EXPECT_EQ(views.effects.BarBlockCounter(), status == PurchaseStatus::InGameSuccess ? 1 : 0);
        auto* reward = Find<ContractRewardPopup>();
        ASSERT_EQ(reward != nullptr, status == PurchaseStatus::InGameSuccess);
        if (reward != nullptr) {
            // A reward that comes from a purchase is not tied to a contract item, so there is no
            // contract to collect from.
            EXPECT_EQ(reward->Contract(), nullptr);
            ASSERT_EQ(reward->Reward()->size(), 1U);  // the immediate reward only
            EXPECT_EQ(reward->Reward()->front()->ItemCount(), 10);
        }
    }
}

TEST_F(ContractsTest, TheRewardWindowRevealsStepByStepAndCollectsOnce) {
    ContractCatalog();
    // Not buyable but with three packed rewards, the contract queues a reward window instead of an
    // offer.
    PutContract(false, {Packed(ItemType::energy, 1), Packed(ItemType::energy, 2), Packed(ItemType::diamonds, 3)});
    queue.Bump();
    Frame();
    auto* reward = Find<ContractRewardPopup>();
    ASSERT_NE(reward, nullptr);
    // This local hides the fixture's `views`, which is why the last check of the test has to write
    // this->views.
    auto views = reward->rewardPackView->ItemOrBonusViews();
    ASSERT_EQ(views.size(), 3U);
    // Reads the flag given to each slot's animator, whereas `seen` below asks whether the slot
    // actually shows on screen; the two can differ until the animation has run.
    const auto visible = [&views] {
        int count = 0;
        for (auto* view : views) count += view->GetGameObject().GetComponent<Engine::Animator>()->GetBool("Visibility") ? 1 : 0;
        return count;
    };
    const auto seen = [&views] {
        int count = 0;
        for (auto* view : views) count += Seen(view->GetGameObject()) ? 1 : 0;
        return count;
    };
    Frame();
    EXPECT_EQ(seen(), 0) << "a slot stays empty until its reward lands";
    // The window shows, the parrot appears and opens its chest: the first reward appears then.
    for (int i = 0; i < 300 && visible() == 0; ++i) Step(0.01);
    // The loop above moves in steps of 0.01 s and stops at the first reveal, so the 0.15 s steps
    // below are measured from that moment. The second reward comes after one step, the third after
    // two, and the button becomes usable after three.
    ASSERT_TRUE(reward->parrotView->Opened());
    EXPECT_EQ(visible(), 1);
    EXPECT_FALSE(reward->collectButton->Interactable());
    Step(0.15);
    EXPECT_EQ(visible(), 2);
    Step(0.15);
    EXPECT_EQ(visible(), 3);
    Step(0.15);
    EXPECT_TRUE(reward->collectButton->Interactable());
    EXPECT_EQ(seen(), 3);
    EXPECT_TRUE(Seen(reward->collectButton->GetGameObject()));
    // Two presses in the same frame must send one claim.
    reward->Collect();
    reward->Collect();
    EXPECT_EQ(Claims(), 1U);
    Step(0.01);
    EXPECT_FALSE(Seen(reward->collectButton->GetGameObject())) << "collecting, the button takes no second press";
    Step(0.1, 20);
    EXPECT_EQ(Find<ContractRewardPopup>(), nullptr);
    EXPECT_EQ(this->views.effects.BarBlockCounter(), 0);
}

TEST_F(ContractsTest, ARewardWindowClosesWithoutAClaimWhenItsContractGoes) {
    ContractCatalog();
    PutContract(false, {Packed(ItemType::energy, 1)});
    queue.Bump();
    Step(0.1, 15);  // shown and filled: the collect button is usable
    ASSERT_NE(Find<ContractRewardPopup>(), nullptr);
    // The update empties the rewards, yet the open window keeps what it was given; only removing
    // the item closes it, and closing that way sends no collect action.
    PutContract(false, {});  // an item update alone does not reach the window
    ASSERT_NE(Find<ContractRewardPopup>(), nullptr);
    RemoveItem(kContractId);
    Settle();
    EXPECT_EQ(Find<ContractRewardPopup>(), nullptr);
    EXPECT_EQ(Claims(), 0U);
}

TEST_F(ContractsTest, TheCatalogueScalesDurationsFactorsAndBackgrounds) {
    ContractCatalog();
    PutContract(false);
    // A copy, because a fourth lot is added and the list held by the controller must not change
    // with it.
    auto lots = std::make_shared<std::vector<ContractLot>>(*contracts.GetContract(kContractId)->GetLots());
    // This lot lasts 0 days and has a store lot id but no price in game currency, which gives an
    // empty duration bar at the end of the row.
    lots->emplace_back(MakeLot({.id = "x", .storeLotId = "p", .content = {{kEnergy, 1}}}), 0, 0, 2, "");
    Engine::GameObject* root = Engine::GameObject::Create("Catalog");
    Engine::GameObject& window = *Engine::Object::Instantiate(*Engine::Templates::Find(Varko::ContractOffers::ContractTemplates::OFFER_POPUP_PATH), root);
    ContractOfferCatalogView& catalog = *window.GetComponentInChildren<ContractOfferCatalogView>();
    auto sprites = std::make_shared<Varko::ContractOffers::View::BackgroundSprites>();
    // Three backgrounds for four lots: the fourth starts over, so index 3 shows background0 again.
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<Varko::ContractOffers::View::IdSprite>();
        row->id = "background" + std::to_string(i);
        sprites->items.push_back(row);
    }
    catalog.sampleLot->backgroundSprites = sprites;
    catalog.SetContractLots(lots);
    catalog.UpdateState();
    const auto views = catalog.LotViews();
    ASSERT_EQ(views.size(), 4U);
    // The full bar stands for 54, not for the longest contract's 30 days, so even c30 fills only
    // 30/54, about 0.56, and c7 about 0.13.
    EXPECT_EQ(ContractOfferCatalogView::MaxDurationOf(*lots), 54);
    const float fills[] = {7.0F / 54, 14.0F / 54, 30.0F / 54, 0.0F};
    const char* backgrounds[] = {"background0", "background1", "background2", "background0"};
    for (std::size_t i = 0; i < views.size(); ++i) {
        EXPECT_NEAR(views[i]->durationSectorImage->FillAmount(), fills[i], 1e-4) << i;
        EXPECT_EQ(views[i]->BackgroundId(), backgrounds[i]);
        // Only c30, with the highest factor of 6, gets the enlarged badge; the factors 2, 4 and 2
        // keep the normal size.
        EXPECT_FLOAT_EQ(views[i]->badgeTransform->GetTransform().localScale.x, i == 2 ? 1.25F : 1.0F) << i;
    }
    // Sold in game only: the in-app button hides.
    EXPECT_FALSE(views[0]->inAppBuyButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(views[0]->inGameBuyButton->GetGameObject().ActiveSelf());
    // Every contract lasting 0 days: the bars stay empty rather than NaN.
    auto zero = std::make_shared<std::vector<ContractLot>>();
    zero->emplace_back(MakeLot({.id = "z", .content = {{kEnergy, 1}}}), 0, 0, 2, "");
    // The same catalogue goes from four lots to one, so LotViews() is read again below instead of
    // using the earlier `views`.
    catalog.SetContractLots(zero);
    catalog.UpdateState();
    EXPECT_EQ(catalog.LotViews().front()->durationSectorImage->FillAmount(), 0.0F);
}

TEST_F(ContractsTest, BadgesFollowBuyabilityAndReturnToThePool) {
    ContractCatalog();
    PutContract(false);
    Engine::GameObject& panelObject = *Engine::Object::Instantiate(
        *Engine::Templates::Find(Varko::ContractOffers::ContractTemplates::BADGE_PANEL_PATH));
    ContractOfferBadgePanel& panel = *panelObject.GetComponent<ContractOfferBadgePanel>();
    Frame();
    const auto& contract = contracts.GetContract(kContractId);
    // The panel starts while the contract is not buyable, so it holds no badge until the next item
    // update.
    EXPECT_EQ(panel.BadgeOrNull(contract), nullptr);
    PutContract(true);
    ContractOfferBadgeView* badge = panel.BadgeOrNull(contract);
    ASSERT_NE(badge, nullptr);
    Frame();
    EXPECT_TRUE(badge->VisibilityParameter());
    EXPECT_TRUE(badge->EffectParameter());
    // The flag is cleared by hand so that a replayed effect would be noticed: the update that
    // follows must leave it false.
    badge->animator->SetBool("Effect", false);
    PutContract(true);
    Frame();
    EXPECT_FALSE(badge->EffectParameter());  // still buyable: no replay
    PutContract(false);
    Frame();
    // Losing buyability first only starts the hide animation; the badge enters the pool once that
    // has ended, and from then on the panel no longer returns it for this contract.
    EXPECT_FALSE(badge->VisibilityParameter());
    Step(0.1, 5);  // the hide animation ends
    EXPECT_EQ(panel.PooledCount(), 1U);
    EXPECT_EQ(panel.BadgeOrNull(contract), nullptr);
    PutContract(true);
    EXPECT_NE(panel.BadgeOrNull(contract), nullptr);  // a fresh badge, from the pool
    // The pool going from 1 back to 0 shows that the badge was reused and not created anew.
    EXPECT_EQ(panel.PooledCount(), 0U);
}

}  // namespace
}  // namespace VarkoTest
