// The friends pyramid screen frame by frame over the scripted link: the tiers' lists, collect-all
// and its pace, the rows' removal, the counters and the units that fly into them.

#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <thread>
#include <string>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/timers/Timestamps.h"
#include "core/views/framework/Contexts.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/http/Http.h"
#include "engine/ui/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/pyramid/PyramidController.h"
#include "minigames/pyramid/PyramidFriendAspect.h"
#include "minigames/pyramid/templates/PyramidTemplates.h"
#include "minigames/pyramid/view/PyramidFx.h"
#include "minigames/pyramid/view/PyramidInvite.h"
#include "minigames/pyramid/view/PyramidScreen.h"
#include "minigames/pyramid/view/PyramidScreenCounter.h"
#include "peers/resources/ResourceServer.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "tests/support/images/TestPng.h"
#include "widgets/avatars/QRCode.h"
#include "tests/widgets/ScriptedClientTest.h"
#include "tests/support/assets/GroupShown.h"
#include "minigames/pyramid/view/PyramidFriendWidget.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using Varko::Pyramid::PyramidController;
using Varko::Pyramid::PyramidFx;
using Varko::Pyramid::PyramidScreen;
using Varko::Pyramid::PyramidScreenCounter;
using Varko::Pyramid::PyramidTemplates;

// The fixture's constructor registers the screen under this name and OpenScreen instantiates it by
// the same name.
constexpr const char* kScreen = "Test/PyramidScreen";

// Rebuilds the text a player would read by putting each item's value in place of its "{id}" in the
// format. Gives "?" when the counter has no text.
std::string Shown(const PyramidScreenCounter& counter) {
    const auto* text = counter.text.Get();
    if (text == nullptr) return "?";
    std::string shown = text->GetFormat();
    for (const auto& item : text->GetFormatItems()) {
        const std::string key = "{" + item.id + "}";
        // Only the first place of each id is filled. The npos check matters because replace()
        // throws for a position past the end.
        if (const auto at = shown.find(key); at != std::string::npos) shown.replace(at, key.size(), item.strval);
    }
    return shown;
}

TEST(PyramidFxSharesTest, SharesRoundHalvesToEvenAndAddUpToTheCount) {
    struct Case {
        std::int64_t count;
        std::int32_t units;
        std::vector<std::int64_t> shares;
    };
    // The rows are what comes out when each unit takes what is left divided by the units left,
    // rounded with halves to even. For 25 over 10: 25/10 = 2.5 gives 2, then 23/9 = 2.56 gives 3,
    // then 20/8 = 2.5 gives 2 again. The last unit takes the rest, so nothing is lost.
    const Case cases[] = {
        {25, 10, {2, 3, 2, 3, 2, 3, 2, 3, 2, 3}},
        {3, 3, {1, 1, 1}},
        {7, 2, {4, 3}},  // 3.5 goes to 4, the even one
        {5'000'000'000, 3, {1'666'666'667, 1'666'666'666, 1'666'666'667}},
    };
    for (const Case& c : cases) {
        const auto shares = PyramidFx::Shares(c.count, c.units);
        EXPECT_EQ(shares, c.shares) << c.count;
        // The start value sets the type of the sum: a plain 0 would add up in int, which is too
        // narrow for the 5'000'000'000 case.
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), std::int64_t{0}), c.count);
    }
}

class PyramidScreenTest : public ScriptedClientTest {
protected:
    // Serves as the widget context and the minigames context at once. Only the pyramid, the
    // environment and the invite navigation lead back to the fixture; the other features are
    // absent or do nothing.
    class Context final : public WidgetContext, public Varko::Minigames::IMinigamesViewContext {
    public:
        explicit Context(PyramidScreenTest& test) : WidgetContext(test.context, test.localization, test.effects, test.audio), test(test) {}
        Varko::VarkoBox::VarkoBoxController* VarkoBoxControllerOrNull() override { return nullptr; }
        Varko::Shop::ShopController* ShopControllerOrNull() override { return nullptr; }
        void TriggerInterstitial(Varko::Ads::InterstitialPlacement) override {}
        Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return nullptr; }
        bool TutorialActive() override { return false; }
        // Read from the fixture at each call, so the context can be handed out without holding the
        // controller itself.
        Varko::Pyramid::PyramidController* PyramidOrNull() override { return &test.pyramid; }
        void NavigateToPyramidInvite() override { ++test.invites; }
        const Varko::Services::MobileEnvironmentApi* EnvironmentOrNull() override { return &test.environment; }

    private:
        // The fixture owns this context as its member `views`, so the reference stays valid for
        // the context's whole life.
        PyramidScreenTest& test;
    };

    PyramidScreenTest() {
        // The contexts and the templates are registered here, before OpenScreen instantiates
        // anything, so the widgets find them. The members are already built when this body runs,
        // so the address of `views` is valid.
        Varko::Framework::GameBehaviour::SetContext(&views);
        // The same object is registered once under each interface, since a widget asks for the
        // interface and not for the class.
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(views);
        Varko::Framework::Contexts::Register<Varko::Minigames::IMinigamesViewContext>(views);
        PyramidTemplates::RegisterAll();
        Engine::Templates::Register(kScreen, &PyramidTemplates::BuildScreen);
        Start({TypeDescriptor(ItemType::pyramidController, ItemClass::pyramid),
               TypeDescriptor(ItemType::pyramidFriend, ItemClass::pyramidFriend).Flag("active", true)});
    }
    // The tweens are killed first, while the objects they move still exist.
    ~PyramidScreenTest() override {
        Engine::TweenManager::Default().KillAll();
        // The player is inherited and would otherwise outlive this class's members. Dropping it
        // here ends it while the controller, the environment and the context are still there.
        player.reset();
    }

    /// A friend of `tier` with `coins` (thousands) to collect, or idle without.
    void SendFriend(std::int32_t id, std::int32_t tier, std::int32_t coins) {
        Send([&](ItemList& list) {
            auto& record = Record(list, id, ItemType::pyramidFriend);
            // The user id is always the item id plus 9000; the row removal test takes 9000 off
            // again to find the item.
            record.set_num3(9000 + id);
            NamedInt(record, "subLevel", tier);
            // Sending the same id again with 0 coins plays the server's answer to a collect: the
            // friend turns idle.
            if (coins != 0) {
                NamedInt(record, "rewardType", static_cast<std::int32_t>(ItemType::coins));
                NamedInt(record, "rewardNum", coins);
            }
        });
    }

    // Runs two frames before it returns, so a test can read the lists and press buttons straight
    // away. Friends that should be there at the opening are sent before this call.
    PyramidScreen& OpenScreen() {
        Engine::GameObject* root = Engine::Templates::Instantiate(kScreen);
        Frames(2);
        return *root->GetComponent<PyramidScreen>();
    }

    /// The friend items the actions were sent for, in order.
    std::vector<std::int32_t> ActedOn() {
        std::vector<std::int32_t> items;
        for (const auto& action : SentActions()) items.push_back(action.item);
        return items;
    }

    Varko::Core::Timestamps timestamps{client.TimeContext()};
    PyramidController pyramid{timestamps, client, nullptr};
    Varko::Services::MobileEnvironmentApi environment{"game.example", 7000};
    // Comes after `pyramid` and `environment`, whose addresses it gives out, so it is destroyed
    // before them.
    Context views{*this};
    int invites = 0;
};

TEST_F(PyramidScreenTest, OpeningListsEachTierByOrderAndShowsTheCollectAllButton) {
    SendFriend(10, 0, 0);
    SendFriend(11, 0, 20);
    SendFriend(12, 0, 50);
    PyramidScreen& screen = OpenScreen();

    // Both tiers are there even though no friend of tier 1 was sent.
    ASSERT_EQ(screen.TierCount(), 2u);
    std::vector<std::int64_t> order;
    for (const auto& model : screen.Friends(0)) order.push_back(model->UserId());
    // The reverse of the order they were sent in: 50 thousand, then 20 thousand, then the idle
    // friend.
    EXPECT_EQ(order, (std::vector<std::int64_t>{9012, 9011, 9010}));
    EXPECT_TRUE(screen.pyramidWithFriends->ActiveSelf());
    EXPECT_FALSE(screen.emptyPyramid->ActiveSelf());
    EXPECT_TRUE(screen.collectAllButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.friendScrollEmpty[0]->ActiveSelf());
    EXPECT_TRUE(screen.friendScrollEmpty[1]->ActiveSelf()) << "tier 1 has no friends";
    // Before any unit has landed the counters show dashes rather than a zero.
    for (const auto* counter : {&screen.goldCountTicker, &screen.energyCountTicker, &screen.cardCountTicker}) {
        EXPECT_EQ(Shown(*counter->Get()), "--");
    }

    // The press travels through the registered context, whose NavigateToPyramidInvite only counts.
    screen.inviteButton->Click();
    EXPECT_EQ(invites, 1);
}

TEST_F(PyramidScreenTest, CollectAllActsOnTierZeroFirstAndPacesEachNextStepAfterTheUpdate) {
    // The tier 1 friend has the lowest item id and arrives first, so neither can explain why it is
    // collected last.
    SendFriend(10, 1, 5);
    SendFriend(11, 0, 5);
    SendFriend(12, 0, 3);
    PyramidScreen& screen = OpenScreen();

    screen.collectAllButton->Click();
    EXPECT_TRUE(screen.CollectAll());
    EXPECT_EQ(ActedOn(), std::vector<std::int32_t>{11}) << "at once, on tier 0's first";

    // Without this answer the step would not be finished: the pause to the next one runs from the
    // update, not from the press.
    SendFriend(11, 0, 0);  // collected
    Wait(2.2);
    EXPECT_EQ(ActedOn(), std::vector<std::int32_t>{11}) << "not before 2 s + 0.3 s";
    // 2.2 s + 0.2 s = 2.4 s, just past the 2.3 s pause, so the second action has gone out. The
    // waits of 2.4 s below rest on the same sum.
    Wait(0.2);
    EXPECT_EQ(ActedOn(), (std::vector<std::int32_t>{11, 12}));

    SendFriend(12, 0, 0);
    Wait(2.4);
    EXPECT_EQ(ActedOn(), (std::vector<std::int32_t>{11, 12, 10})) << "tier 1 after tier 0";

    SendFriend(10, 1, 0);
    // After the last answer the next step finds no bonus in either tier, which ends the run and
    // hides the button.
    Wait(2.4);
    EXPECT_FALSE(screen.CollectAll()) << "nothing left";
    EXPECT_FALSE(screen.collectAllButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(ActedOn().size(), 3u);
}

TEST_F(PyramidScreenTest, ACollectedCoinBonusFliesIntoTheGoldCounter) {
    SendFriend(10, 0, 25);
    PyramidScreen& screen = OpenScreen();
    auto* widget = screen.WidgetOf(screen.Friends(0).front());
    ASSERT_NE(widget, nullptr);
    widget->Click();
    widget->Click();  // waiting for the update: refused
    EXPECT_EQ(SentActions().size(), 1u);

    // Found by its name in the template, so the check after it guards against a renamed object.
    Engine::GameObject* flash = screen.goldCountTicker->GetGameObject().Find("Flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(Seen(*flash)) << "the counter's reset to nothing at the start";
    // This update ends the wait and starts the effect. It carries no bonus, yet the effect's count
    // is the 25 thousand the friend had before.
    SendFriend(10, 0, 0);
    // Has to be looked up before further frames run, because the effect removes itself when it is
    // done.
    auto* fx = screen.GetGameObject().GetComponentInChildren<PyramidFx>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->count, 25'000);
    bool lit = false;
    // The flash comes and goes, so it is sampled on every frame and `lit` keeps any sighting. The
    // 90 frames must cover the flight and the fade as well, since the checks after the loop expect
    // the flash dark and the effect gone.
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        lit = lit || Seen(*flash);
    }
    EXPECT_TRUE(lit) << "the counter lights up as the units land";
    EXPECT_FALSE(Seen(*flash)) << "and goes dark again";
    EXPECT_EQ(screen.goldCountTicker->Count(), 25'000);
    EXPECT_EQ(Shown(*screen.goldCountTicker.Get()), "+25000");
    EXPECT_EQ(screen.GetGameObject().GetComponentInChildren<PyramidFx>(), nullptr) << "the effect went";
}

TEST_F(PyramidScreenTest, RemovingATiersLastFriendShowsItsEmptyMarker) {
    SendFriend(10, 1, 0);
    SendFriend(11, 0, 0);
    PyramidScreen& screen = OpenScreen();
    EXPECT_FALSE(screen.friendScrollEmpty[1]->ActiveSelf());

    Send([](ItemList& list) { list.add_deleted(10); });
    // Gives the list time to take the row away; the marker is checked only after that.
    Wait(1);
    EXPECT_TRUE(screen.Friends(1).empty());
    EXPECT_TRUE(screen.friendScrollEmpty[1]->ActiveSelf());
    // The friend left in tier 0 keeps that tier's marker hidden, so the markers work tier by tier.
    EXPECT_FALSE(screen.friendScrollEmpty[0]->ActiveSelf());
}

// A removed friend's row takes no press while the list takes it away; the row then shows the
// friend left, with its button. The info button shows the tool tip for a while.
TEST_F(PyramidScreenTest, ARemovedRowsButtonHidesAndTheToolTipShowsForAWhile) {
    SendFriend(10, 0, 0);
    SendFriend(11, 0, 0);
    PyramidScreen& screen = OpenScreen();
    auto* row = screen.GetGameObject().GetComponentInChildren<Varko::Pyramid::PyramidFriendWidget>();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->Model(), nullptr);
    Engine::GameObject& button = row->button->GetGameObject();
    EXPECT_TRUE(Seen(button));
    // Either friend may be in the first row, so the one to delete is read from the row: user 9010
    // gives item 10.
    const std::int64_t gone = row->Model()->UserId() - 9000;
    Send([gone](ItemList& list) { list.add_deleted(static_cast<std::int32_t>(gone)); });
    // Short enough to look at the row while it is still being taken away; the longer wait below
    // lets the removal finish.
    Wait(0.2);
    EXPECT_FALSE(Seen(button)) << "the removed friend's row takes no press";
    Wait(1);
    ASSERT_EQ(screen.Friends(0).size(), 1u);
    // The row is looked up anew, since the one found before the removal need not be the one that
    // shows the friend left.
    EXPECT_TRUE(Seen(screen.GetGameObject().GetComponentInChildren<Varko::Pyramid::PyramidFriendWidget>()->button->GetGameObject()));

    Engine::GameObject& tip = screen.toolTip->GetGameObject();
    EXPECT_FALSE(Seen(tip));
    screen.infoButton->Click();
    Frames(1);
    EXPECT_TRUE(Seen(tip));
    // Long enough for the tool tip to run out without a second press.
    Wait(3.5);
    EXPECT_FALSE(Seen(tip)) << "the tool tip goes by itself";
}

TEST_F(PyramidScreenTest, TheDownloadedPictureIsShownAndGoesWithTheScreen) {
    // Ties the requests to the player, whose frames the loop below keeps running until the picture
    // is in.
    Engine::Http::AttachTo(*player);
    Varko::Testing::ResourceServer resources;
    resources.PutFile("/invite.png", EncodePng(4, 2));
    // Both links are set before the template is instantiated, so they are in place whenever the
    // invite reads them.
    environment.InvitationLinkUrl = "https://invite.example/p/42";
    environment.InvitationImageUrl = resources.BaseUrl() + "/invite.png";
    Engine::Templates::Register("Test/PyramidInvite", &PyramidTemplates::BuildInvite);
    Engine::GameObject* root = Engine::Templates::Instantiate("Test/PyramidInvite");
    auto* invite = root->GetComponent<Varko::Pyramid::PyramidInvite>();
    // The download takes real time, not the scripted clock's, so the limit is measured on the
    // steady clock. When it runs out, the loop ends with no sprite and the assertion below reports
    // it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (invite->InviteImageSprite() == nullptr && std::chrono::steady_clock::now() < deadline) {
        Frame();
        // Leaves the processor to the transfer between frames instead of spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto sprite = invite->InviteImageSprite();
    ASSERT_NE(sprite, nullptr);
    // The width of the 4 by 2 picture put on the server, which shows that this is the downloaded
    // one.
    EXPECT_EQ(sprite->width, 4);
    EXPECT_EQ(sprite->pivot, (Engine::Vector2{0.5F, 0.5F}));
    EXPECT_EQ(invite->inviteImage->GetSprite(), sprite);
    EXPECT_FALSE(invite->inviteImageSpinner->ActiveSelf());
    EXPECT_NE(invite->qrCode->CurrentSprite(), nullptr);

    const std::weak_ptr<Engine::Sprite> held = sprite;
    // The test's own reference has to go first, or the sprite would stay alive and `held` could
    // not expire.
    sprite.reset();
    Engine::Object::Destroy(root);
    Frame();
    EXPECT_TRUE(held.expired()) << "the sprite and its texture went with the screen";
    // Ends what is left of the requests before the local resource server goes out of scope.
    Engine::Http::AbortAll();
}

}  // namespace
}  // namespace VarkoTest
