// The user directory and the VIP mode as the composed client builds them: over the loopback game
// server, with the context's systems, channel, pop-up templates and shop.

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "core/client.pb.h"
#include "core/features/ILocationDefenceRewards.h"
#include "core/features/IShop.h"
#include "locations/model/LocationManager.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "core/views/framework/IViewContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "widgets/effects/EffectSystem.h"
#include "game/config.pb.h"
#include "game/shop.pb.h"
#include "platform/store/StorePurchasing.h"
#include "widgets/users/UserInfo.h"
#include "widgets/users/UserInfoManager.h"
#include "widgets/users/UserWidget.h"
#include "server/protocol/Enums.h"
#include "services/friends/FacebookFriends.h"
#include "core/timers/Timers.h"
#include "slot/vip/PremiumMode.h"
#include "slot/vip/VipPopUps.h"
#include "slot/vip/VipOfferWindow.h"
#include "slot/vip/VipViewContext.h"
#include "tests/game/GameTestFixture.h"
#include "widgets/avatars/IAvatarImages.h"

namespace VarkoTest {
namespace {

namespace MsgClient = com::brisenkovald::core::protocol::MsgClient;
namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;

/// The text of item `id` of the composed label; "-" when it has none.
std::string Item(const Varko::Framework::TextFormatEntity* label, const std::string& id) {
    // A null label reads the same as a label without the item, so a caller that compares the text
    // gets a failed check and not a null dereference.
    if (label == nullptr) return "-";
    for (const auto& item : label->GetFormatItems()) {
        if (item.id == id) return item.ToString();
    }
    return "-";
}

// The number gets its meaning from the descriptor that pairs it with ItemClass::premium, so the
// descriptor and the item sent by SendPremium must both use this constant.
constexpr auto kPremiumType = static_cast<ItemType>(300);
// SendPremium gives the item this id and MarkReads counts the actions that name it, so the two
// must stay in step.
constexpr std::int32_t kPremiumId = 90;

// Adds to the game fixture the premium and user messages a server would send, and two readers of
// what the client sent back. The readers walk peer->received from its start on every call, so they
// can serve as RunUntil conditions while messages are still arriving.
class GameVipUsersTest : public GameTest {
protected:
    GameVipUsersTest() { Platform::Store::StoreStandIn::Instance().Reset(); }
    ~GameVipUsersTest() override { Platform::Store::StoreStandIn::Instance().Reset(); }

    [[nodiscard]] bool Requested(std::int64_t whom) const {
        for (const auto& message : peer->received) {
            // The list mixes message kinds; the cast yields null for the others, and they are
            // skipped.
            if (const auto* request = dynamic_cast<const MsgClient::RequestUserInfo*>(message.get())) {
                if (request->whom() == whom) return true;
            }
        }
        return false;
    }
    // Returns a number and not a yes or no, so a caller can wait for exactly one mark-read action.
    // An action for another item, or with another choice, adds nothing.
    [[nodiscard]] int MarkReads() const {
        int count = 0;
        for (const auto& message : peer->received) {
            if (const auto* action = dynamic_cast<const MsgItems::ApplyAction*>(message.get())) {
                count += action->item() == kPremiumId &&
                                 action->choice() == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::MarkRead)
                             ? 1
                             : 0;
            }
        }
        return count;
    }
    void SendUser(std::int64_t id, const std::string& name) {
        MsgClient::UserInfo info;
        info.set_user_id(id);
        info.set_name(name);
        peer->Send(info);
    }
    // Builds a premium item with its whole term ahead of it: the list's game time is 2000 and the
    // end lies 30 days later, at 2000 + 2,592,000,000 = 2,592,002,000 ms, while the duration is
    // the same 2,592,000,000 ms.
    void SendPremium(bool isNew) {
        MsgItems::ItemList list;
        list.set_game_time(2000);
        list.set_system_time(1'700'000'001'000);
        auto* item = list.add_changed();
        item->set_id(kPremiumId);
        item->set_type(static_cast<std::int32_t>(kPremiumType));
        item->set_num1(static_cast<std::int32_t>(BrisenKovald::Enums::BonusType::Premium));
        // 1 | 8 gives 9, two flags at once. The VIP test reads them back from the log as
        // EnergyNum=True and CollectAll=True, with the other three False.
        item->set_num2(1 | 8);
        item->set_bit(isNew);
        auto* timeTo = item->add_long_();
        timeTo->set_id("timeTo");
        // The LL suffix makes the product 64-bit. 30 * 86'400'000 is 2,592,000,000, above the
        // 32-bit maximum of 2,147,483,647, and would overflow as a plain int.
        timeTo->set_value(2000 + 30LL * 86'400'000);
        auto* duration = item->add_long_();
        duration->set_id("duration");
        duration->set_value(30LL * 86'400'000);
        peer->Send(list);
    }
};

TEST_F(GameVipUsersTest, TheDirectoryFollowsTheLogInAndFeedsTheWidgetsAndTheAvatars) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    Varko::Framework::Users::UserInfoManager& users = Context().UserInfoManager();
    // The cast turns the manager's address into that of its channel base, so two pointers of one
    // type are compared: the context must hand out this very object as the channel, not a second
    // directory.
    EXPECT_EQ(Context().ChannelOrNull(Varko::Framework::ChannelId::UserInfoManager),
              static_cast<Varko::Framework::IChannel*>(&users));
    EXPECT_EQ(users.MyId(), 42);
    // Nothing in the test asks for user 42. The request follows from the log-in alone, and the
    // name appears in MyInfo once the reply is sent.
    ASSERT_TRUE(RunUntil([&] { return Requested(42); })) << Dump();
    SendUser(42, "Me Myself");
    ASSERT_TRUE(RunUntil([&] { return users.MyInfo()->Name() == "Me Myself"; })) << Dump();
    EXPECT_TRUE(Logged("[UserInfoManager] updating #42"));

    // A widget in the scene asks for its user and repaints when the answer arrives.
    Engine::GameObject* root = Engine::GameObject::Create("Rival");
    auto* widget = root->AddComponent<Varko::Framework::Users::UserWidget>();
    Engine::GameObject* name = Engine::GameObject::Create("Name", root);
    name->AddComponent<Engine::TextLabel>();
    widget->labelName = name->AddComponent<Varko::Framework::TextFormatEntity>();
    widget->SetFormat(Varko::Framework::Users::UserFormat::FromUserId(55));
    ASSERT_TRUE(RunUntil([&] { return Requested(55); })) << Dump();
    // Taken after the request has gone out and before the reply is sent, so the difference of one
    // checked below belongs to the reply and not to the widget's first paint.
    const std::int64_t before = widget->repaints;
    // Fetched before user 55 is known and kept. The same object is asked again after the reply,
    // which shows that a holder sees the record fill without fetching it anew.
    auto avatarUser = Context().AvatarUserDirectory().GetUserInfo(55);
    EXPECT_FALSE(avatarUser->Available());
    SendUser(55, "Rival Player");
    ASSERT_TRUE(RunUntil([&] { return Item(widget->labelName.Get(), "name") == "Rival Player"; })) << Dump();
    EXPECT_EQ(widget->repaints, before + 1);
    EXPECT_TRUE(avatarUser->Available());  // the avatar preloaders read the same record

    // The restart forgets the records.
    Varko::Game::Restart(Varko::GameRestartReason::Reconnect);
    // The teardown runs in later frames, so the test waits for its log line before counting. The
    // users reference is read after that line, which requires the manager to outlive this point of
    // the restart.
    ASSERT_TRUE(RunUntil([&] { return Logged("[GameContext] [Restart] tearing down"); }));
    EXPECT_EQ(users.Count(), 0U);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

// The widgets' system compares the own id only when the directory says it moved: an own widget
// of a client at rest for a while still follows a new own id in the very next frame.
TEST_F(GameVipUsersTest, AnOwnWidgetFollowsANewOwnIdInTheNextFrameAfterIdleFrames) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    Varko::Framework::Users::UserInfoManager& users = Context().UserInfoManager();
    Engine::GameObject* root = Engine::GameObject::Create("Own");
    auto* widget = root->AddComponent<Varko::Framework::Users::UserWidget>();
    Engine::GameObject* name = Engine::GameObject::Create("Name", root);
    name->AddComponent<Engine::TextLabel>();
    widget->labelName = name->AddComponent<Varko::Framework::TextFormatEntity>();
    widget->SetFormat(Varko::Framework::Users::UserFormat::Me());
    // Ten frames let the first paints pass. The count is then taken, and five further frames must
    // leave it unchanged; without this rest, the single repaint checked later could be a late
    // first paint.
    for (int i = 0; i < 10; ++i) Frame();
    const std::int64_t before = widget->repaints;
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(widget->repaints, before) << "at rest";

    users.SetMyId(77);
    // Exactly one frame runs between the new id and the check. A RunUntil here would also accept a
    // widget that reacts several frames late.
    Frame();
    EXPECT_EQ(widget->repaints, before + 1);
    // The repaint is due at once, but the request for user 77 has to travel to the peer, so this
    // part may take more frames.
    EXPECT_TRUE(RunUntil([&] { return Requested(77); })) << Dump();
}

TEST_F(GameVipUsersTest, APremiumItemRunsTheVipModeAndShowsTheActivatedWindow) {
    // The list is filled before StartGame so that the client can place type 300 in the premium
    // class by the time the item arrives; the check for "Unexpected ItemClass" relies on that.
    descriptors = std::make_shared<MsgItemsDesc::ClientItemDescriptorList>();
    auto* desc = descriptors->add_descs();
    desc->set_type(static_cast<std::int32_t>(kPremiumType));
    desc->set_item_class(static_cast<std::int32_t>(ItemClass::premium));
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    Varko::Bonuses::PremiumMode& mode = Context().PremiumMode();
    EXPECT_EQ(Varko::Bonuses::PremiumModeOrNull(), &mode);  // what the VIP views reach
    // The collect-all button reads the location manager's defence rewards and their changes.
    ASSERT_NE(Varko::Bonuses::VipContextOrNull(), nullptr);
    Varko::Features::ILocationDefenceRewards* rewards = Varko::Bonuses::VipContextOrNull()->LocationDefenceRewardsOrNull();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->HasAnyDefenceReward(), Context().LocationManager().HasAnyDefenceReward());
    int updates = 0;
    // Raising the manager's own event with location 1 must reach a subscriber of the rewards
    // interface once. Two updates would mean a doubled link, none a broken one.
    rewards->LocationUpdated.Subscribe([&](std::int32_t) { ++updates; });
    Context().LocationManager().LocationUpdated.Invoke(1);
    EXPECT_EQ(updates, 1);

    SendPremium(true);
    ASSERT_TRUE(RunUntil([&] { return mode.IsEnabled(); })) << Dump();
    EXPECT_TRUE(Logged("[PremiumMode] Add"));
    EXPECT_TRUE(Logged("[PremiumMode] Update ActionAd=False EnergyNum=True CollectAll=True EnergyTime=False ShieldsNum=False"));
    EXPECT_FALSE(Logged("Unexpected ItemClass \"premium\""));
    EXPECT_TRUE(Context().Timers().Contains(mode.TimerId()));
    ASSERT_TRUE(RunUntil([&] { return MarkReads() == 1; })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return HasObject("VipWindow_Activated"); })) << Dump();
    // The window holds the HUD bars while it is open; its OK closes it and lets them go.
    ASSERT_TRUE(RunUntil([&] { return Context().EffectSystem().BarUpdateBlocked(); })) << Dump();
    Engine::GameObject* ok = nullptr;
    for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
        // rfind with position 0 matches only at the start of the name, so a window whose name
        // carries a suffix after "VipWindow_Activated" is found as well.
        if (root->Name().rfind("VipWindow_Activated", 0) == 0) ok = root->Find("ButtonOk");
    }
    ASSERT_NE(ok, nullptr);
    // Click reports whether the button took the press. As the wait condition it is tried again
    // until the window accepts it, and the first accepted press ends the wait.
    ASSERT_TRUE(RunUntil([&] { return ok->GetComponent<Engine::Button>()->Click(); })) << "the OK takes the press once shown";
    ASSERT_TRUE(RunUntil([&] { return !HasObject("VipWindow_Activated"); })) << Dump();
    EXPECT_FALSE(Context().EffectSystem().BarUpdateBlocked());

    // The restart clears the prolong flag; the item goes with the item stream.
    Varko::Game::Restart(Varko::GameRestartReason::Reconnect);
    ASSERT_TRUE(RunUntil([&] { return Logged("[PremiumMode] Remove"); })) << Dump();
    EXPECT_FALSE(mode.ShowVipOfferThisSession());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

TEST_F(GameVipUsersTest, TheVipLotIsTheShopsAndIsBoughtThroughIt) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
    // The config names the group "vip", and the lot below carries the same group. FindShopLot
    // depends on this match, and ShopGroupId returns the configured text.
    shared.set_client_config(R"({"premiumLotGroupId": "vip"})");
    shared.add_premium_next(1);
    peer->Send(shared);
    // The shop type is described before the shop item that uses it, and the item goes out before
    // the lots.
    MsgItemsDesc::ClientItemDescriptorList descs;
    auto* shopDesc = descs.add_descs();
    shopDesc->set_type(static_cast<std::int32_t>(ItemType::shop));
    shopDesc->set_item_class(static_cast<std::int32_t>(ItemClass::shop));
    peer->Send(descs);
    MsgItems::ItemList list;
    list.set_game_time(1000);
    auto* shopItem = list.add_changed();
    shopItem->set_id(70);
    shopItem->set_type(static_cast<std::int32_t>(ItemType::shop));
    peer->Send(list);
    com::brisenkovald::game::protocol::MsgShop::Shop shop;
    auto* lot = shop.add_lot();
    lot->set_id("vip_30");
    lot->set_group("vip");
    lot->set_store_lot_id("com.example.vip_30");
    // 720 hours are 720 / 24 = 30 days, the figure the offer window's time label must show.
    lot->add_content()->set_bonus("Premium@720h");
    peer->Send(shop);
    Varko::Bonuses::PremiumMode& mode = Context().PremiumMode();
    ASSERT_TRUE(RunUntil([&] { return mode.FindShopLot() != nullptr; })) << Dump();
    EXPECT_EQ(mode.ShopGroupId(), "vip");

    // The offer window shows the store's price and the lot's days, and its buy button buys.
    ASSERT_NE(Varko::Bonuses::VipPopUps::ShowVipOffer(Context().PopUpFactory(), nullptr), nullptr);
    Varko::Bonuses::VipOfferWindow* window = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (auto* object : Engine::SceneManager::RootObjects()) {
            if (auto* found = object->GetComponentInChildren<Varko::Bonuses::VipOfferWindow>(true)) window = found;
        }
        return window != nullptr;
    })) << Dump();
    for (int i = 0; i < 5; ++i) Frame();  // the window starts and fills
    // No message above carries a price, so the text can come only from the store side.
    EXPECT_EQ(Item(window->priceLabel.Get(), "price"), "$0.99");
    EXPECT_EQ(Item(window->totalTimeLabel.Get(), "days"), "30");
    window->BuyClick();
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& message : peer->received) {
            // The purchase reaches the server as an action named after the lot's id, "vip_30", and
            // not after its store id, "com.example.vip_30".
            if (const auto* action = dynamic_cast<const MsgItems::ApplyAction*>(message.get()); action && action->name() == "vip_30") {
                return true;
            }
        }
        return false;
    })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

}  // namespace
}  // namespace VarkoTest
