// The friends pyramid in the composed client: the log-in's pyramid items reach the controller the
// game context built, the friends' stamps, the leaderboards' friends and the main menu's badge.

#include <gtest/gtest.h>

#include <algorithm>

#include "challenges/leaderboard/LeaderboardController.h"
#include "core/timers/Timestamps.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "hud/menu/MainMenuEventCounter.h"
#include "minigames/pyramid/PyramidController.h"
#include "minigames/pyramid/PyramidFriendAspect.h"
#include "minigames/pyramid/view/PyramidInvite.h"
#include "minigames/pyramid/view/PyramidInviteOffer.h"
#include "minigames/pyramid/view/PyramidNotifications.h"
#include "minigames/pyramid/view/PyramidScreen.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "platform/share/ShareSheet.h"
#include "popups/factory/PopUpFactory.h"
#include "widgets/avatars/QRCode.h"
#include "hud/navigation/NavigationManager.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;

// The type goes in the bits from 18 up and the count in the 18 bits below, so one 32-bit field
// carries both. The count must stay between 0 and 262143: a larger or negative one would OR into
// the type's bits. Packed(ItemType::coins, 300) is the coins value times 262144, plus 300.
constexpr std::int32_t Packed(ItemType type, std::int32_t num) { return (static_cast<std::int32_t>(type) << 18) | num; }

// Gives each test below the same starting account: one pyramid item (60) and three friend items
// (61 to 63). The expected counts in the tests come from this data, so a change here has to be
// carried through to them.
class GamePyramidTest : public GameTest {
protected:
    // Only sets the fixture's fields; each test calls StartGame itself, by which time the
    // descriptors and the item list callback are in place.
    GamePyramidTest() {
        descriptors = Descriptors({TypeDescriptor(ItemType::pyramidController, ItemClass::pyramid),
                                   TypeDescriptor(ItemType::pyramidFriend, ItemClass::pyramidFriend).Flag("active", true)});
        initialItems = [](MsgItems::ItemList& list) {
            auto& pyramid = Record(list, 60, ItemType::pyramidController);
            // num2 holds the base reward and nums the full one. With 100 against 300 coins they
            // differ, which gives AdvancedRegisterReward its single entry; the offer test later
            // sends 100 for both and expects it to be empty.
            pyramid.set_num2(Packed(ItemType::coins, 100));
            pyramid.add_nums(Packed(ItemType::coins, 300));
            pyramid.set_bit(true);
            // The user id and the item id are separate numbers: the leaderboards are checked by
            // user (9001), while the timestamps and the collect action are checked by item (61). A
            // bonus of 0 leaves out both reward fields instead of sending a zero amount.
            const auto add = [&list](std::int32_t id, std::int64_t user, std::int32_t tier, std::int32_t bonus) {
                auto& record = Record(list, id, ItemType::pyramidFriend);
                record.set_num3(user);
                // One hour before 1'700'000'000'000, the system time the later updates also carry:
                // 3'600'000 ms earlier is 1'699'996'400'000.
                record.set_num4(1'700'000'000'000 - 3'600'000);
                NamedInt(record, "subLevel", tier);
                if (bonus != 0) {
                    NamedInt(record, "rewardType", static_cast<std::int32_t>(ItemType::energy));
                    NamedInt(record, "rewardNum", bonus);
                }
            };
            // Two friends in tier 0 and one in tier 1, with a bonus on item 61 alone. Hence the 2
            // and 1 on the screen's tiers and the single bonus on the badge.
            add(61, 9001, 0, 5);
            add(62, 9002, 1, 0);
            add(63, 9003, 0, 0);
        };
    }
};

TEST_F(GamePyramidTest, TheLogInFriendsReachTheStampsTheLeaderboardsAndTheMenuBadge) {
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Logged("Gameplay loop started"); })) << Dump();
    EXPECT_FALSE(Logged("Unexpected ItemClass")) << Dump();

    auto& pyramid = Context().Pyramid();
    ASSERT_EQ(pyramid.Friends().size(), 3u);
    // Counts the friends who have a bonus, not its size: the 5 energy on item 61 counts as 1.
    EXPECT_EQ(pyramid.BonusCount(), 1);
    EXPECT_TRUE(pyramid.ShowIntro());
    EXPECT_EQ(pyramid.AdvancedRegisterReward().size(), 1u);
    // The timestamp's name ends in the item id. The check is a lower bound because the stamp is
    // already an hour old at log-in and may age further while the game starts.
    EXPECT_GE(Context().Timestamps().TimePastMs("PyramidFriendAspect_61"), 3'600'000);

    // The leaderboards count the pyramid's first tier among the player's friends.
    const auto ids = Context().Leaderboard().GetFriendsIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 9001), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), 9003), ids.end());
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 9002), ids.end()) << "tier 1 is not the player's friends";

    auto* badge = ActiveComponent<Varko::Hud::MainMenuEventCounter>();
    ASSERT_NE(badge, nullptr);
    Frame();
    EXPECT_TRUE(badge->counter->ActiveSelf());
    EXPECT_EQ(badge->counterText->Text(), "1");
    // The friends button's own badge lights too.
    auto* friendsBadge = ActiveComponent<Varko::Pyramid::PyramidNotifications>();
    ASSERT_NE(friendsBadge, nullptr);
    EXPECT_TRUE(friendsBadge->rewardPic->ActiveSelf());

    // The bonus is collected: the friend's update turns the badge off.
    MsgItems::ItemList list;
    list.set_game_time(2000);
    list.set_system_time(1'700'000'000'000);
    // The same item id as at log-in, now without reward fields, so the friend stays but has
    // nothing left to collect.
    auto& collected = Record(list, 61, ItemType::pyramidFriend);
    collected.set_num3(9001);
    peer->Send(list);
    // Waits on the controller first, then runs one more frame so the badges can follow the new
    // count before they are checked.
    ASSERT_TRUE(RunUntil([&] { return pyramid.BonusCount() == 0; })) << Dump();
    Frame();
    EXPECT_FALSE(badge->counter->ActiveSelf());
    EXPECT_FALSE(friendsBadge->rewardPic->ActiveSelf()) << "dark once nothing is left to collect";
}

TEST_F(GamePyramidTest, TheNavigationPushesTheConfiguredScreenOverTheFriends) {
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Logged("Gameplay loop started"); })) << Dump();
    Context().NavigationManager().NavigateToPyramid();
    ASSERT_TRUE(RunUntil([] { return ActiveComponent<Varko::Pyramid::PyramidScreen>() != nullptr; })) << Dump();
    Frame();
    auto* screen = ActiveComponent<Varko::Pyramid::PyramidScreen>();
    // Friends takes the tier: 9001 and 9003 are in tier 0, 9002 in tier 1.
    EXPECT_EQ(screen->Friends(0).size(), 2u);
    EXPECT_EQ(screen->Friends(1).size(), 1u);
    EXPECT_TRUE(screen->collectAllButton->GetGameObject().ActiveSelf());
    // The info button shows the tool tip, hidden until then.
    EXPECT_FALSE(Seen(screen->toolTip->GetGameObject()));
    screen->infoButton->Click();
    Frame();
    EXPECT_TRUE(Seen(screen->toolTip->GetGameObject()));

    // Collect-all sends the tier-0 bonus friend's collect through the composed client's link.
    screen->collectAllButton->Click();
    ASSERT_TRUE(RunUntil([this] {
        // Searches everything the peer has received, since other messages may arrive before the
        // collect. The cast gives null for other message types, and item 61 is the only friend
        // with a bonus.
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == 61) return true;
        }
        return false;
    })) << Dump();
}

TEST_F(GamePyramidTest, TheInvitationScreenShowsThePictureDrawsAndSharesTheLink) {
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Logged("Gameplay loop started"); })) << Dump();
    Context().NavigationManager().NavigateToPyramidInvite();
    ASSERT_TRUE(RunUntil([] { return ActiveComponent<Varko::Pyramid::PyramidInvite>() != nullptr; })) << Dump();
    auto* invite = ActiveComponent<Varko::Pyramid::PyramidInvite>();
    // The web peer serves the picture the environment names: it is downloaded, decoded and shown.
    ASSERT_TRUE(RunUntil([invite] { return invite->InviteImageSprite() != nullptr; })) << Dump();
    EXPECT_FALSE(Logged("[PyramidInvite] The invitation picture could not be downloaded")) << Dump();
    EXPECT_FALSE(invite->inviteImageSpinner->ActiveSelf()) << "the spinner gives way to the picture";
    EXPECT_EQ(invite->inviteImage->GetSprite(), invite->InviteImageSprite());

    EXPECT_NE(invite->qrCode->CurrentSprite(), nullptr);
    std::string link;
    // The link is read from the label's format item called "text". If there is none, the string
    // stays empty and the path check below fails; that check matters because an empty link would
    // be found in any shared text.
    for (const auto& item : invite->inviteLink->GetFormatItems()) {
        if (item.id == "text") link = item.strval;
    }
    EXPECT_NE(link.find("/pages/invite"), std::string::npos) << link;
    invite->nativeShareButton->Click();
    const auto& shares = Platform::ShareSheet::Instance().Requests();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_NE(shares.back().text.find(link), std::string::npos);
}

TEST_F(GamePyramidTest, TheInvitationOfferShowsWhatTheFullRewardsAddAndLeadsToTheInvitation) {
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Logged("Gameplay loop started"); })) << Dump();
    std::vector<std::string> events;
    // The capture copies the current handler before the assignment replaces it, so forward calls
    // the earlier handler and not this lambda. It is tested first because there may be none.
    // Hooking in after start-up keeps earlier events out of the exact comparison below.
    Varko::Core::GameLinks::designEvent = [&events, forward = Varko::Core::GameLinks::designEvent](const std::string& id, float value) {
        events.push_back(id);
        if (forward) forward(id, value);
    };
    auto* offer = Varko::Pyramid::PyramidInviteOffer::Show(Context().PopUpFactory());
    ASSERT_NE(offer, nullptr);
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"offer_showed:FriendsPyramid"});
    EXPECT_TRUE(offer->advancedRewardPanel->ActiveSelf());
    EXPECT_FALSE(offer->rewardPanel->ActiveSelf());

    // Full rewards equal to the base: only the simple panel.
    MsgItems::ItemList list;
    list.set_game_time(2000);
    list.set_system_time(1'700'000'000'000);
    // Updates the existing pyramid item 60 rather than adding a second one.
    auto& pyramid = Record(list, 60, ItemType::pyramidController);
    pyramid.set_num2(Packed(ItemType::coins, 100));
    pyramid.add_nums(Packed(ItemType::coins, 100));
    peer->Send(list);
    // The second offer is opened only once the controller has the equal rewards, as the choice of
    // panel is what is tested next.
    ASSERT_TRUE(RunUntil([this] { return Context().Pyramid().AdvancedRegisterReward().empty(); })) << Dump();
    auto* simple = Varko::Pyramid::PyramidInviteOffer::Show(Context().PopUpFactory());
    ASSERT_NE(simple, nullptr);
    Frame();
    EXPECT_TRUE(simple->rewardPanel->ActiveSelf());
    EXPECT_FALSE(simple->advancedRewardPanel->ActiveSelf());

    // Calls the handler directly instead of clicking a button, then waits for the invitation
    // screen, which may take several frames to appear.
    simple->OnPlusButtonClick();
    ASSERT_TRUE(RunUntil([] { return ActiveComponent<Varko::Pyramid::PyramidInvite>() != nullptr; })) << Dump();
}

}  // namespace
}  // namespace VarkoTest
