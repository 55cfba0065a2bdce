// The shop as the composed client builds it: over the loopback game server, the scripted store
// and the game context's links.

#include <string>
#include <vector>

#include "core/features/IShopCatalog.h"
#include "core/items.pb.h"
#include "core/timers/Timers.h"
#include "core/itemsdesc.pb.h"
#include "core/views/framework/IViewContext.h"
#include "core/views/widgets/IPriceCatalog.h"
#include "game/shop.pb.h"
#include "platform/store/StorePurchasing.h"
#include "server/protocol/Enums.h"
#include "peers/items/StateFlags.h"
#include "shop/catalog/ShopController.h"
#include "shop/cascade/CascadeOfferController.h"
#include "shop/contracts/ContractOfferController.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/contracts/ContractOfferPopup.h"
#include "shop/offers/OfferController.h"
#include "core/features/IOfferTrigger.h"
#include "game/config.pb.h"
#include "core/features/IShopWindows.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "shop/windows/ShopLotViewBase.h"
#include "shop/windows/ShopPopup.h"
#include "assets/bundles/BundleFile.h"
#include "core/client/ServerClient.h"
#include "core/features/IPromoController.h"
#include "popups/factory/PopUpFactory.h"
#include "shop/offers/ContextualOfferPopup.h"
#include "shop/offers/ContextualOfferTemplates.h"
#include "shop/offers/ContextualOffersController.h"
#include "shop/offers/ConversionOfferController.h"
#include "shop/offers/ConversionOfferLotView.h"
#include "shop/offers/ConversionOfferPopup.h"
#include "shop/offers/LoginRewardPopup.h"
#include "shop/offers/OfferPopUps.h"
#include "shop/offers/OfferWindowTemplates.h"
#include "shop/offers/ResourceOfferPopup.h"
#include "shop/windows/ShopPopup.h"
#include "shop/offers/OffersHud.h"
#include "shop/promo/view/PromoIcon.h"
#include "shop/promo/view/PromoTemplates.h"
#include "shop/promo/view/PromoView.h"
#include "assets/text/TextFormatEntity.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
namespace MsgShop = com::brisenkovald::game::protocol::MsgShop;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;

// The helpers play the server's side by hand over the loopback peer, so a test decides when
// descriptors, records and lots arrive. The fixtures derived from this class add bundles in their
// constructors, and the same helpers serve them.
class GameShopTest : public GameTest {
protected:
    GameShopTest() { Platform::Store::StoreStandIn::Instance().Reset(); }
    ~GameShopTest() override { Platform::Store::StoreStandIn::Instance().Reset(); }

    // Sends three messages in a fixed order: the descriptors of the two item types, then the
    // records of those types, then the lots. The result is one lot sold through the store, gems_1
    // in "gems", and one sold for diamonds, chest_1 in "chests". Tests that need either group call
    // this after the game has started.
    void SendShopState() {
        MsgItemsDesc::ClientItemDescriptorList descs;
        for (const auto& [type, clazz] : {std::pair{ItemType::shop, ItemClass::shop}, std::pair{ItemType::shopTimer, ItemClass::shopTimer}}) {
            auto* desc = descs.add_descs();
            desc->set_type(static_cast<std::int32_t>(type));
            desc->set_item_class(static_cast<std::int32_t>(clazz));
        }
        peer->Send(descs);
        MsgItems::ItemList list;
        // The timer's end is set against this game time: 61'000 - 1'000 leaves 60'000, which
        // equals the "duration" sent with it, so the timer arrives with its whole run ahead.
        list.set_game_time(1000);
        list.set_system_time(1'700'000'000'000);
        auto* shopItem = list.add_changed();
        shopItem->set_id(70);
        shopItem->set_type(static_cast<std::int32_t>(ItemType::shop));
        // The two numbers form a pair, the group and its extra percentage. Group 2 with 25 gives
        // the factor 1 + 25/100 = 1.25 that GetGroupFactor(2) is checked for.
        shopItem->add_nums(2);
        shopItem->add_nums(25);
        auto* timer = list.add_changed();
        timer->set_id(71);
        timer->set_type(static_cast<std::int32_t>(ItemType::shopTimer));
        // This name is the key that ties the pieces together: the chest lot's CoolDownTimer tag
        // repeats it, and the context's timers are looked up by it. Change one and the others must
        // follow.
        timer->set_name("chestTimer");
        auto* timeTo = timer->add_long_();
        timeTo->set_id("timeTo");
        timeTo->set_value(61'000);
        auto* duration = timer->add_long_();
        duration->set_id("duration");
        duration->set_value(60'000);
        peer->Send(list);

        MsgShop::Shop shop;
        auto* gems = shop.add_lot();
        gems->set_id("gems_1");
        gems->set_group("gems");
        // Only this lot carries a store id, which lets it go through BuyInApp and take its price
        // string from the store. The chest lot has an in-game price of 10 diamonds instead.
        gems->set_store_lot_id("com.example.gems_1");
        auto* chest = shop.add_lot();
        chest->set_id("chest_1");
        chest->set_group("chests");
        chest->add_tag("CoolDownTimer:chestTimer");
        chest->mutable_in_game_price()->set_packed_type(static_cast<std::int32_t>(ItemType::diamonds));
        chest->mutable_in_game_price()->set_num(10);
        peer->Send(shop);
    }

    /// The contract item #80 "gold", which can be bought.
    void SendBuyableContract() {
    MsgItemsDesc::ClientItemDescriptorList descs;
    auto* desc = descs.add_descs();
    desc->set_type(static_cast<std::int32_t>(ItemType::offerContract));
    desc->set_item_class(static_cast<std::int32_t>(ItemClass::offerContract));
    // The same helper describes the state in the descriptor here and packs the record's state
    // below, so the two agree on where the active flag sits. A hand-written state number could
    // drift from the description.
    BrisenKovald::Peers::StateFlags::Describe(*desc);
    peer->Send(descs);
    MsgItems::ItemList list;
    auto* contract = list.add_changed();
    contract->set_id(80);
    contract->set_type(static_cast<std::int32_t>(ItemType::offerContract));
    contract->set_name("gold");
    contract->set_state(BrisenKovald::Peers::StateFlags{.active = true}.State());
    peer->Send(list);
    }

    // Searches all that the peer has received since the start, not just the newest message. A name
    // that was sent earlier in the test keeps matching, so a second purchase of the same lot could
    // not be told from the first.
    [[nodiscard]] bool SentActionNamed(const std::string& name) const {
        for (const auto& message : peer->received) {
            // The peer keeps messages of different types in one list; the cast yields null for
            // those that aren't actions, and they are passed over.
            if (const auto* action = dynamic_cast<const MsgItems::ApplyAction*>(message.get())) {
                if (action->name() == name) return true;
            }
        }
        return false;
    }
};

// Follows one shop through its life: the server's lots arrive, other features read them, a store
// purchase goes to the server and back, and a restart empties the catalogue while the controller
// itself stays.
TEST_F(GameShopTest, TheContextsShopMirrorsTheServerAndSells) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    Varko::Shop::ShopController& shop = Context().Shop();
    // The cast turns the controller's address into that of its interface part, which is what the
    // context hands out. The check is one of identity: prices come from this very shop, not from
    // another catalogue with equal contents.
    EXPECT_EQ(Context().PriceCatalogOrNull(), static_cast<Varko::Framework::IPriceCatalog*>(&shop));
    EXPECT_EQ(Varko::Shop::View::ShopLotViewBase::ShopOrNull(), &shop);

    SendShopState();
    // The store answers on its own time after the lots arrive. The price string checked further
    // down is there only once this result has been logged, so the wait must come first.
    ASSERT_TRUE(RunUntil([&] { return Logged("[ShopController] [OnProductListUpdated] Result True"); })) << Dump();
    // The count is the two lots of SendShopState, gems_1 and chest_1. Adding a lot there changes
    // this line of the log.
    EXPECT_TRUE(Logged("[ShopController] [OnServerMessage] Update catalog with 2 proto desc"));
    EXPECT_FALSE(Logged("[ServerClient] Unexpected ItemClass \"shop\""));
    EXPECT_FALSE(Logged("[ServerClient] Unexpected ItemClass \"shopTimer\""));
    EXPECT_DOUBLE_EQ(shop.GetGroupFactor(2), 1.25);
    EXPECT_TRUE(Context().Timers().Contains("chestTimer"));
    EXPECT_EQ(Context().PriceCatalogOrNull()->InAppPriceString("gems_1"), std::optional<std::string>("$0.99"));
    // Other features read the same lots (the jackpot's and the VIP windows' groups).
    const Varko::Features::IShopCatalog* features = Context().ShopCatalogOrNull();
    ASSERT_NE(features, nullptr);
    const auto* chests = features->GetGroupOrNull("chests", std::nullopt);
    ASSERT_NE(chests, nullptr);
    ASSERT_EQ(chests->size(), 1U);
    // Compares addresses: the group lists the catalogue's own lot object, so what one feature sees
    // of a lot is what the shop sees.
    EXPECT_EQ(chests->front(), shop.Catalog().GetLotOrNull("chest_1").get());
    EXPECT_EQ(features->GetGroupOrNull("chests", std::nullopt), chests);  // the same list while the lots stay
    EXPECT_EQ(features->GetGroupOrNull("none", std::nullopt), nullptr);

    bool purchased = false;
    // The callback writes to a local by reference, so the test has to stay in this scope until the
    // purchase has been answered; the last wait of this part does that.
    ASSERT_TRUE(shop.BuyInApp(shop.Catalog().GetLotOrNull("gems_1"), [&](bool result) { purchased = result; }));
    // A purchase takes two steps. The client first sends an action named after the lot, and the
    // server then answers with a PurchaseStatus notification of the same name. The peer plays that
    // answer only after the action has been seen, as a server would.
    ASSERT_TRUE(RunUntil([&] { return SentActionNamed("gems_1"); })) << Dump();
    MsgItems::ItemList status;
    auto* notify = status.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::PurchaseStatus));
    notify->set_name("gems_1");
    notify->set_arg1(static_cast<std::int32_t>(BrisenKovald::Enums::PurchaseStatus::Success));
    peer->Send(status);
    ASSERT_TRUE(RunUntil([&] { return purchased; })) << Dump();

    // The restart empties the catalogue in place.
    Varko::Game::Restart(Varko::GameRestartReason::Reconnect);
    // Waiting for the teardown matters: the restart is only requested by the call above, and the
    // lots are dropped while the frames run.
    ASSERT_TRUE(RunUntil([&] { return Logged("[GameContext] [Restart] tearing down"); }));
    EXPECT_EQ(shop.Catalog().NumShopLots(), 0U);
    // The controller survives the restart at the same address, so the references taken before it,
    // such as this test's own, stay usable.
    EXPECT_EQ(&Context().Shop(), &shop);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

// Finds the open shop window by its component on a root object, or returns null when none is open.
// It is a fresh search on each call, so a test can use it to wait for closing as well as for
// opening.
Varko::Shop::ShopPopup* OpenShop() {
    for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
        // Destroying is deferred, so a closed window can still be among the roots for a while.
        // Skipping it makes a window count as gone as soon as its destruction is requested.
        if (root->IsDestroyRequested()) continue;
        if (auto* popup = root->GetComponent<Varko::Shop::ShopPopup>()) return popup;
    }
    return nullptr;
}

// The page is remembered across two separate windows: the first is opened on Diamonds and closed,
// then a second one is asked for LastOpen and must come up on Diamonds again.
TEST_F(GameShopTest, TheShopWindowOpensFromTheBundlesAndRemembersItsPage) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    Varko::Features::IShopWindows* windows = Context().ShopWindowsOrNull();
    ASSERT_NE(windows, nullptr);
    windows->ShowShopOrSelectPage(Varko::Features::ShopPageType::Diamonds);
    Varko::Shop::ShopPopup* popup = OpenShop();
    ASSERT_NE(popup, nullptr) << Dump();
    EXPECT_EQ(popup->ActivePageType(), Varko::Features::ShopPageType::Diamonds);
    // The page is known as soon as the window exists, but the close button is pressed only after
    // the window has finished showing.
    ASSERT_TRUE(RunUntil([&] { return popup->Shown(); })) << Dump();
    Engine::Button* close = nullptr;
    for (auto* button : popup->GetGameObject().GetComponentsInChildren<Engine::Button>()) {
        if (button->GetGameObject().Name() == "ButtonClose") close = button;
    }
    ASSERT_NE(close, nullptr);
    close->Click();
    // The first window must be gone before the next request. Otherwise the call would only select
    // a page in the window still open and would prove nothing about remembering.
    ASSERT_TRUE(RunUntil([&] { return OpenShop() == nullptr; })) << Dump();
    windows->ShowShopOrSelectPage(Varko::Features::ShopPageType::LastOpen);
    ASSERT_NE(OpenShop(), nullptr);
    EXPECT_EQ(OpenShop()->ActivePageType(), Varko::Features::ShopPageType::Diamonds);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

// Nothing here asks for the window. The arrival of a contract whose state is active is enough to
// open it.
TEST_F(GameShopTest, AContractThatCanBeBoughtOpensItsOfferWindowFromTheBundlesConfiguration) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    // The shop and the context must share one cascade controller; two would each keep their own
    // idea of the running offers.
    EXPECT_EQ(Context().Shop().CascadeOffers(), &Context().CascadeOffers());
    SendBuyableContract();
    const auto open = [] {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            if (!root->IsDestroyRequested() && root->GetComponent<Varko::ContractOffers::ContractOfferPopup>() != nullptr) return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(open)) << Dump();
    EXPECT_FALSE(Logged("[ServerClient] Unexpected ItemClass \"offerContract\""));
    // The active offer and the lookup by the record's id 80 must give the same object, which shows
    // the window belongs to the contract that was sent.
    EXPECT_EQ(Context().ContractOffers().GetActiveContractOffer(), Context().ContractOffers().GetContract(80));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

// The scheduler is triggered twice: once without a contract, where it has nothing to show, and
// once with one. The second time the contract's own window is already up, so the scheduled one is
// counted only after that has closed.
TEST_F(GameShopTest, TheOfferSchedulerShowsTheContractWindowThroughTheContext) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    EXPECT_EQ(&Context().Offers(), static_cast<Varko::Features::IOfferTrigger*>(&Context().OfferController()));
    com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
    // One trigger with one layer of at most one window, and a single widget in it. With no other
    // candidate the weight can't change the outcome, so the test doesn't depend on a random draw.
    shared.set_client_config(R"({"offersConfig": {"triggers": [{"trigger": "EnterMap", "layers": [)"
                             R"({"type": "windows", "maxWindows": 1, "widgets": [{"offerWidget": "ContractOfferBuy", "weight": 1}]}]}]}})");
    peer->Send(shared);
    ASSERT_TRUE(RunUntil([&] { return Context().OfferController().ConfigValid(); })) << Dump();
    EXPECT_FALSE(Context().OfferController().TriggerSync(Varko::Features::OfferTrigger::EnterMap));  // no contract yet
    // The first trigger has to run out before the second is raised, or the second would meet a
    // scheduler that is still busy.
    ASSERT_TRUE(RunUntil([&] { return Context().OfferController().CurrentTrigger() == Varko::Features::OfferTrigger::None; }));
    SendBuyableContract();
    ASSERT_TRUE(RunUntil([&] { return Context().ContractOffers().GetActiveContractOffer() != nullptr; })) << Dump();
    // True means the trigger found something to show, not that it is on screen: the count on the
    // next line is still 0.
    EXPECT_TRUE(Context().OfferController().TriggerSync(Varko::Features::OfferTrigger::EnterMap));
    EXPECT_EQ(Context().OfferController().ShowedCount(Varko::Offers::OfferWidget::ContractOfferBuy), 0);
    // The contract's own window came first; the scheduler's step waits until it has closed.
    const auto contractWindow = [] {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            if (root->IsDestroyRequested()) continue;
            if (auto* popup = root->GetComponent<Varko::ContractOffers::ContractOfferPopup>()) return popup;
        }
        // Both returns of a lambda without a stated return type must have the same type. A bare
        // nullptr would not match the popup pointer returned in the loop, hence the cast.
        return static_cast<Varko::ContractOffers::ContractOfferPopup*>(nullptr);
    };
    // Existing isn't enough: the window is closed only once its base reports it as shown. The null
    // check comes first because the search may find nothing in the early frames.
    ASSERT_TRUE(RunUntil([&] { return contractWindow() != nullptr && contractWindow()->WindowBase()->IsShowed(); })) << Dump();
    contractWindow()->WindowBase()->HideAndDestroy();
    ASSERT_TRUE(RunUntil([&] {
        return Context().OfferController().ShowedCount(Varko::Offers::OfferWidget::ContractOfferBuy) == 1;
    })) << Dump();
    EXPECT_TRUE(Logged("[OfferController] [CollectWidgets] [ContractOfferBuy]"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

// Ties the shop, the conversion offer and the scheduler together: the offer names a lot group, the
// window lists that group's lots, and closing the window without a purchase tells the server the
// offer was read.
TEST_F(GameShopTest, TheSchedulersConversionWindowListsTheGroupAndAClosedOneIsPassedOn) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    SendShopState();
    com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
    shared.set_client_config(R"({"offersConfig": {"triggers": [{"trigger": "EnterMap", "layers": [)"
                             R"({"type": "windows", "maxWindows": 1, "widgets": [{"offerWidget": "ConversionOffer", "weight": 1}]}]}]}})");
    peer->Send(shared);
    MsgItemsDesc::ClientItemDescriptorList descs;
    auto* desc = descs.add_descs();
    desc->set_type(static_cast<std::int32_t>(ItemType::offerConversionCoins));
    desc->set_item_class(static_cast<std::int32_t>(ItemClass::offerConversion));
    BrisenKovald::Peers::StateFlags::Describe(*desc);
    // The "group" text selects the lots of the window. With "gems" that is gems_1 alone, since
    // chest_1 of SendShopState belongs to "chests", so one lot view is expected below.
    for (const auto& [id, text] : {std::pair{"group", "gems"}, std::pair{"logic", "gems_conversion"}}) {
        auto* custom = desc->add_customs();
        custom->set_id(id);
        custom->set_str(text);
    }
    peer->Send(descs);
    MsgItems::ItemList list;
    auto* offer = list.add_changed();
    offer->set_id(93);
    offer->set_type(static_cast<std::int32_t>(ItemType::offerConversionCoins));
    offer->set_state(BrisenKovald::Peers::StateFlags{.active = true}.State());
    peer->Send(list);
    // The offer, the configuration and the store's product list arrive independently and in no
    // promised order. The trigger is raised only when all three are in, since it would otherwise
    // be judged on a half-filled state.
    ASSERT_TRUE(RunUntil([&] {
        return Context().ConversionOffers().HasActiveOffer() && Context().OfferController().ConfigValid() &&
               Logged("[ShopController] [OnProductListUpdated] Result True");
    })) << Dump();
    EXPECT_FALSE(Logged("[ServerClient] Unexpected ItemClass \"offerConversion\""));
    EXPECT_TRUE(Context().OfferController().TriggerSync(Varko::Features::OfferTrigger::EnterMap));
    const auto window = [] {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            if (root->IsDestroyRequested()) continue;
            if (auto* popup = root->GetComponent<Varko::ConversionOffers::ConversionOfferPopup>()) return popup;
        }
        return static_cast<Varko::ConversionOffers::ConversionOfferPopup*>(nullptr);
    };
    ASSERT_TRUE(RunUntil([&] { return window() != nullptr && window()->IsShowed(); })) << Dump();
    ASSERT_EQ(window()->LotViews().size(), 1U);
    EXPECT_EQ(window()->LotViews()[0]->ShopLot()->InternalId(), "gems_1");
    // Showing the lot must not buy it. This also makes sure the MarkRead found later comes from
    // closing, not from a purchase.
    EXPECT_FALSE(SentActionNamed("gems_1"));
    window()->HideAndDestroy();  // closed without buying: the offer is passed on
    ASSERT_TRUE(RunUntil([&] {
        // Both the item and the choice are compared, since the peer may have received other
        // actions for other items in the meantime.
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == 93 &&
                action->choice() == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::MarkRead)) {
                return true;
            }
        }
        return false;
    })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

/// The first live scene component of the type, or null.
TEST_F(GameShopTest, TheSchedulersEnergyWindowOpensTheShopPageAndDropsTheRestOfTheQueue) {
    // Two offers are queued by one trigger, energy and then coins. Taking the first by going to
    // the shop ends the queue, so the second must never be shown.
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    SendShopState();
    com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
    // The energy group is pointed at "chests", which SendShopState fills with chest_1; that is why
    // the energy window offers a chest lot. Both layers have the same probab, so the coins layer's
    // count of 0 at the end is due to the taken offer and not to a lower chance.
    shared.set_client_config(R"({"shopEnergyGroupId": "chests", "offersConfig": {"triggers": [{"trigger": "EnterMap", "layers": [)"
                             R"({"type": "selectEnergy", "probab": 100}, {"type": "selectCoins", "probab": 100}]}]}})");
    peer->Send(shared);
    ASSERT_TRUE(RunUntil([&] {
        return Context().OfferController().ConfigValid() && Logged("[ShopController] [OnProductListUpdated] Result True");
    })) << Dump();
    EXPECT_TRUE(Context().OfferController().TriggerSync(Varko::Features::OfferTrigger::EnterMap));
    using Varko::Offers::ResourceOfferPopup;
    ASSERT_TRUE(RunUntil([&] { return FindLive<ResourceOfferPopup>() != nullptr && FindLive<ResourceOfferPopup>()->windowView->IsShowed(); }))
        << Dump();
    ResourceOfferPopup* popup = FindLive<ResourceOfferPopup>();
    EXPECT_EQ(popup->ItemType(), ItemType::energy);
    ASSERT_NE(popup->GetShopLotOrNull(), nullptr);
    EXPECT_EQ(popup->GetShopLotOrNull()->InternalId(), "chest_1");
    popup->shopButton->Click();
    ASSERT_TRUE(RunUntil([&] { return FindLive<Varko::Shop::ShopPopup>() != nullptr; })) << Dump();
    EXPECT_EQ(FindLive<Varko::Shop::ShopPopup>()->ActivePageType(), Varko::Features::ShopPageType::Energy);
    // The shop window is destroyed outright, without its closing button. The scheduler's trigger
    // is then expected to end, and only after that are the counts final.
    Engine::Object::Destroy(&FindLive<Varko::Shop::ShopPopup>()->GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return Context().OfferController().CurrentTrigger() == Varko::Features::OfferTrigger::None; }))
        << Dump();
    EXPECT_EQ(Context().OfferController().ShowedCount(Varko::Offers::OfferWidget::LayerSelectEnergy), 1);
    EXPECT_EQ(Context().OfferController().ShowedCount(Varko::Offers::OfferWidget::LayerSelectCoins), 0);  // taken: dropped
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

// Adds a template for one named gift, so the reward window can be found under the path that the
// box's name leads to.
class GameRewardWindowsTest : public GameShopTest {
protected:
    GameRewardWindowsTest() {
        // The path is built from the style name "welcome_gift", and the test's box has to carry
        // the same name to reach this template.
        baseTemplates = {{Varko::Core::PopUpFactory::BundleTemplatePath(Varko::Offers::OfferPopUps::CustomRewardPath("welcome_gift")),
                          Varko::Offers::OfferWindowTemplates::CUSTOM_REWARD_TEMPLATE}};
        // The bundles are written after the template is registered and while the fixture is being
        // built, which is before a test calls StartGame. A template added later would not be in
        // them.
        WriteBundles();
    }

    // Like SentActionNamed it searches everything received so far, but by item id and choice. That
    // works because the two rewards of the test have different ids, 96 and 95.
    [[nodiscard]] bool SentAction(std::int32_t item, BrisenKovald::Enums::ActionChoice choice) const {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == item && action->choice() == static_cast<std::int32_t>(choice)) return true;
        }
        return false;
    }
};

// Two rewards with opposite ways of claiming: the box is claimed by closing its window, the link
// reward by calling Collect on its own.
TEST_F(GameRewardWindowsTest, ABoxOfAnUnknownStyleAndAClaimableLinkRewardOpenTheirWindowsAndClaim) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    peer->Send(*Descriptors({TypeDescriptor(ItemType::linkReward, ItemClass::linkReward).Flag("active", true),
                             TypeDescriptor(ItemType::rewardBox, ItemClass::rewardBox)}));
    MsgItems::ItemList boxes;
    auto* gift = boxes.add_changed();
    gift->set_id(96);
    gift->set_type(static_cast<std::int32_t>(ItemType::rewardBox));
    gift->set_name("welcome_gift");
    // An item type and an amount share one number: the type is shifted up by 18 bits and the low
    // 18 bits hold the amount, here 3 coins' worth. An amount of 2^18 or more would spill into the
    // type.
    gift->add_nums((static_cast<std::int32_t>(ItemType::coins) << 18) | 3);
    peer->Send(boxes);
    ASSERT_TRUE(RunUntil([&] { return Logged("[WindowBaseView Start] CustomRewardPopup(Clone)"); })) << Dump();
    Varko::Core::WindowBaseView* window = nullptr;
    for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
        // The window's base component is common to many windows, so the object's name is what
        // picks out the right one.
        if (!root->IsDestroyRequested() && root->Name() == "CustomRewardPopup(Clone)") window = root->GetComponent<Varko::Core::WindowBaseView>();
    }
    ASSERT_NE(window, nullptr);
    // Ten frames of 0.1 let one second pass with the window open. The check that follows shows
    // that neither opening nor waiting claims the box, so the Collect seen later comes from
    // closing.
    for (int i = 0; i < 10; ++i) Frame(0.1);
    EXPECT_FALSE(SentAction(96, BrisenKovald::Enums::ActionChoice::Collect));
    window->HideAndDestroy();  // closing the gift's window claims the box
    ASSERT_TRUE(RunUntil([&] { return SentAction(96, BrisenKovald::Enums::ActionChoice::Collect); })) << Dump();

    // The link reward's window opens when the reward changes to claimable.
    MsgItems::ItemList links;
    auto* reward = links.add_changed();
    reward->set_id(95);
    reward->set_type(static_cast<std::int32_t>(ItemType::linkReward));
    // The reward is spread over two numbered entries, its type and its amount. The amount 5 sent
    // here is expected back as an item count of 5000, so coins are sent in thousands.
    for (const auto& [id, value] : {std::pair{"rewardType0", static_cast<std::int32_t>(ItemType::coins)}, std::pair{"rewardNum0", 5}}) {
        auto* entry = reward->add_num();
        entry->set_id(id);
        entry->set_value(value);
    }
    // The first message makes the record known. The window is tied to a change of a known reward,
    // so the same message is sent again.
    peer->Send(links);
    peer->Send(links);  // its update
    using Varko::Offers::LoginRewardPopup;
    ASSERT_TRUE(RunUntil([&] { return FindLive<LoginRewardPopup>() != nullptr; })) << Dump();
    ASSERT_EQ(FindLive<LoginRewardPopup>()->Reward().size(), 1U);
    EXPECT_EQ(FindLive<LoginRewardPopup>()->Reward()[0].ItemCount(), 5000);
    for (int i = 0; i < 10; ++i) Frame(0.1);
    FindLive<LoginRewardPopup>()->Collect();
    // The link reward is claimed with the Default choice, unlike the box above with Collect. The
    // server tells the claims apart by item and choice, so the two must not be swapped.
    ASSERT_TRUE(RunUntil([&] { return SentAction(95, BrisenKovald::Enums::ActionChoice::Default); })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

// Supplies the style bundle a promo needs before it can become active.
class GamePromoTest : public GameShopTest {
protected:
    GamePromoTest() {
        // The style's bundle refers to the code-built badge and window.
        Varko::Framework::Bundles::BundlePacker style;
        using Varko::Promo::PromoTemplates;
        // The paths are derived from the style name through the same functions that name the badge
        // and the window, so the packed names follow if the path scheme changes.
        style.AddTemplate(Varko::Core::PopUpFactory::BundleTemplatePath(PromoTemplates::BadgePath("promo_extra_coins")),
                          PromoTemplates::BADGE_TEMPLATE);
        style.AddTemplate(Varko::Core::PopUpFactory::BundleTemplatePath(PromoTemplates::PopupPath("promo_extra_coins")),
                          PromoTemplates::POPUP_TEMPLATE);
        // The bundle's name must equal the style resource in the test's descriptor, since the
        // promo waits for the bundle of that style.
        externalBundles = {{"promo_extra_coins", style.Pack()}};
        WriteBundles();
    }
};

// Follows one value through the client: num1 of 50 becomes the promo's custom value and then the
// number shown on the shop's coins page. On the way the badge appears on the map and opens the
// promo's window.
TEST_F(GamePromoTest, APromoOfTheServerBecomesActiveOnceItsStyleBundleLoads) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    peer->Send(*Descriptors({TypeDescriptor(ItemType::promoExtraCoins, ItemClass::promoAction).Resource("style", "promo_extra_coins")}));
    MsgItems::ItemList list;
    auto* promo = list.add_changed();
    promo->set_id(90);
    promo->set_type(static_cast<std::int32_t>(ItemType::promoExtraCoins));
    promo->set_num1(50);
    auto* timeTo = promo->add_long_();
    timeTo->set_id("timeTo");
    timeTo->set_value(3'600'000);
    peer->Send(list);
    // Becoming active takes more than the record's arrival, since the style bundle has to load
    // first; the lookup gives null until then.
    ASSERT_TRUE(RunUntil([&] { return Context().Promo().GetActivePromo("promo_extra_coins") != nullptr; })) << Dump();
    EXPECT_EQ(Context().Promo().GetActivePromo("promo_extra_coins")->CustomValue(), 50);
    // The timer is named after the record's id, so item 90 gives "Promo_90".
    EXPECT_TRUE(Context().Timers().Contains("Promo_90"));
    EXPECT_FALSE(Logged("[ServerClient] Unexpected ItemClass \"promoAction\""));
    // The map's HUD shows its badge, which opens the promo's window.
    ASSERT_TRUE(RunUntil([&] { return Logged("[PromoHud] badges: promo_extra_coins"); })) << Dump();
    Varko::Promo::PromoIcon* badge = nullptr;
    // The badge sits somewhere below a HUD root and not on the root itself, so the children are
    // searched too.
    for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
        if (auto* found = root->GetComponentInChildren<Varko::Promo::PromoIcon>()) badge = found;
    }
    ASSERT_NE(badge, nullptr);
    badge->OnClick();
    ASSERT_TRUE(RunUntil([&] { return Logged("[WindowBaseView Start] PromoPopup(Clone)"); })) << Dump();

    // The shop's coins page shows the promo's value in its promo view.
    Context().ShopWindowsOrNull()->ShowShopOrSelectPage(Varko::Features::ShopPageType::Coins);
    ASSERT_TRUE(RunUntil([&] { return OpenShop() != nullptr; })) << Dump();
    Engine::GameObject* coins = OpenShop()->GetPageObjectOrNull(static_cast<std::int32_t>(Varko::Features::ShopPageType::Coins));
    auto* view = coins != nullptr ? coins->GetComponentInChildren<Varko::Promo::PromoView>() : nullptr;
    ASSERT_NE(view, nullptr) << Dump();
    // The view's object exists with the page; its content is switched on only when a promo
    // applies, and that may take some frames.
    ASSERT_TRUE(RunUntil([&] { return view->content->ActiveSelf(); })) << Dump();
    bool fifty = false;
    // The text holds several possible format items, so the flag stays set once an item called
    // "value" with the number 50 has been met, whatever follows it.
    for (const auto& item : view->text->GetFormatItems()) fifty = fifty || (item.id == "value" && item.numval1 == 50);
    EXPECT_TRUE(fifty);
    // The shop is open on the coins page, so the energy page is searched with its inactive objects
    // included. Its view has to exist and still keep its content off, since the running promo is
    // for coins alone.
    auto* energy = OpenShop()->GetPageObjectOrNull(static_cast<std::int32_t>(Varko::Features::ShopPageType::Energy))
                       ->GetComponentInChildren<Varko::Promo::PromoView>(true);
    ASSERT_NE(energy, nullptr);
    EXPECT_FALSE(energy->content->ActiveSelf()) << "no energy promo runs";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

TEST_F(GameShopTest, AChangePricePromosReplacementGoesWithARestartWithoutAnOwnerError) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    // The promo replaces the group "energy" with "energy_sale" for as long as it runs, and this is
    // the entry the catalogue has to lose again.
    peer->Send(*Descriptors({TypeDescriptor(ItemType::promoExtraEnergy, ItemClass::promoActionChangePrice)
                                 .Text("oldGroup", "energy")
                                 .Text("newGroup", "energy_sale")
                                 .Resource("style", "promo_extra_energy")}));
    MsgItems::ItemList list;
    Record(list, 91, ItemType::promoExtraEnergy);
    peer->Send(list);
    // A reference, not a copy: it is read again after the restart and then shows the catalogue's
    // current list. This relies on the shop staying the same object through a restart.
    const auto& replacements = Context().Shop().Catalog().GroupReplacements();
    ASSERT_TRUE(RunUntil([&] { return replacements.size() == 1U; })) << Dump();
    // The owner is the promo's record id, by which the promo later asks for its replacement to be
    // removed.
    EXPECT_EQ(replacements.front().OwnerId, 91);

    // The restart resets the shop before the disconnect's removals reach the promo, whose own
    // unregister then finds its replacement already gone.
    Varko::Game::Restart(Varko::GameRestartReason::Reconnect);
    ASSERT_TRUE(RunUntil([&] { return Logged("[GameContext] [Restart] tearing down"); })) << Dump();
    // Once record 91 is gone from the client, the promo's own unregister has had its turn.
    // Checking the log earlier could pass simply because nothing had been tried yet.
    ASSERT_TRUE(RunUntil([&] { return Context().Client().FindAspectOrNull(91) == nullptr; })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    EXPECT_TRUE(replacements.empty());
    // The list alone would be empty either way; this line shows that the late unregister took the
    // missing entry as normal and reported no wrong owner.
    EXPECT_EQ(CountLogged("[ShopCatalog][UnregisterGroupReplacement] Unexpected owner id"), 0U) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

// Provides the style bundle for a contextual offer in the same way as the promo fixture does, with
// a window and a HUD badge.
class GameContextualOfferTest : public GameShopTest {
protected:
    GameContextualOfferTest() {
        using Varko::ContextualOffers::ContextualOfferTemplates;
        Varko::Framework::Bundles::BundlePacker style;
        // The window and the badge take their paths from different classes but share the style
        // "offer_coins", which the descriptor names too.
        style.AddTemplate(Varko::Core::PopUpFactory::BundleTemplatePath(Varko::ContextualOffers::ContextualOfferPopup::TemplatePath("offer_coins")),
                          ContextualOfferTemplates::POPUP_TEMPLATE);
        style.AddTemplate(Varko::Core::PopUpFactory::BundleTemplatePath(Varko::ContextualOffers::OffersHud::BadgeTemplatePath("offer_coins")),
                          ContextualOfferTemplates::BADGE_TEMPLATE);
        // Keyed by the style name; the test's descriptor refers to the bundle by exactly this
        // string.
        externalBundles = {{"offer_coins", style.Pack()}};
        WriteBundles();
    }
};

// The offer needs its lots, its style and its record before it counts as valid. The badge then
// appears by itself, while the window is opened by an explicit ShowOffer.
TEST_F(GameContextualOfferTest, AContextualOfferOfTheServerGetsItsHudBadgeAndOpensItsWindow) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    SendShopState();
    // The "text" entry names the lot group "chests", so SendShopState has to come first in this
    // test to give the offer something to sell.
    peer->Send(*Descriptors({TypeDescriptor(ItemType::offerContextCoins, ItemClass::offerContext)
                                 .Resource("style", "offer_coins")
                                 .Text("text", "chests")}));
    MsgItems::ItemList list;
    auto* offer = list.add_changed();
    offer->set_id(91);
    offer->set_type(static_cast<std::int32_t>(ItemType::offerContextCoins));
    // The tag sent here is the key for both HasValidOffer and ShowOffer below; with another tag
    // the offer would not be found under OfferTypeCoins.
    offer->set_num1(static_cast<std::int32_t>(BrisenKovald::Enums::SpecialTag::OfferTypeCoins));
    auto* timeTo = offer->add_long_();
    timeTo->set_id("timeTo");
    timeTo->set_value(3'600'000);
    peer->Send(list);
    ASSERT_TRUE(RunUntil([&] { return Context().ContextualOffers().HasValidOffer(BrisenKovald::Enums::SpecialTag::OfferTypeCoins); }))
        << Dump();
    EXPECT_FALSE(Logged("[ServerClient] Unexpected ItemClass \"offerContext\""));
    ASSERT_TRUE(RunUntil([&] { return Logged("[OffersHud] badges: offer_coins"); })) << Dump();
    Context().ContextualOffers().ShowOffer(BrisenKovald::Enums::SpecialTag::OfferTypeCoins);
    ASSERT_TRUE(RunUntil([&] { return Logged("[WindowBaseView Start] ContextualOfferPopup(Clone)"); })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

}  // namespace
}  // namespace VarkoTest
