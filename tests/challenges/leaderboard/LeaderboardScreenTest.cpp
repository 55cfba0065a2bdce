// The leaderboard screen over the leaderboards and the scripted link, frame by frame: its tabs, the
// global and friends' modes, answers for what is no longer shown, the Facebook log-in and a row.

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/leaderboard/ILeaderboardViewContext.h"
#include "challenges/leaderboard/view/LeaderboardModeToggle.h"
#include "challenges/leaderboard/view/LeaderboardPlayerWidget.h"
#include "challenges/leaderboard/view/LeaderboardScreen.h"
#include "challenges/leaderboard/view/LeaderboardTemplates.h"
#include "challenges/leaderboard/view/LeaderboardToggle.h"
#include "challenges/leaderboard/view/LeaderboardTypes.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "core/views/framework/Contexts.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/challenges/leaderboard/LeaderboardFixture.h"
#include "tests/support/assets/GroupShown.h"

namespace VarkoTest {
namespace {

using Varko::Leaderboard::LeaderboardModeToggle;
using Varko::Leaderboard::LeaderboardPlayerWidget;
using Varko::Leaderboard::LeaderboardScreen;
using Varko::Leaderboard::LeaderboardTemplates;

constexpr const char* kScreen = "Test/LeaderboardScreen";

/// What the screen reaches: the fixture's leaderboards and a Facebook log-in state.
class LeaderboardContext final : public Varko::Framework::IViewContext, public Varko::Leaderboard::ILeaderboardViewContext {
public:
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return nullptr; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    LeaderboardController* LeaderboardOrNull() override { return leaderboards; }
    bool IsFacebookLoggedIn() override { return facebookLoggedIn; }
    // Only counts the call; facebookLoggedIn stays as it is until the test changes it.
    void LoginToFacebook() override { ++logins; }

    LeaderboardController* leaderboards = nullptr;
    bool facebookLoggedIn = false;
    int logins = 0;
};

// Adds a scene to the leaderboards: a registered template to open the screen from, and a player
// that runs its frames together with the client's.
class LeaderboardScreenTest : public LeaderboardTest {
protected:
    LeaderboardScreenTest() {
        context.leaderboards = &leaderboards;
        // Both registrations and the template must be in place before Open, which instantiates the
        // screen and initialises it straight away.
        Varko::Framework::GameBehaviour::SetContext(&context);
        Varko::Framework::Contexts::Register<Varko::Leaderboard::ILeaderboardViewContext>(context);
        Engine::Templates::Register(kScreen, &LeaderboardTemplates::BuildScreen);
    }
    ~LeaderboardScreenTest() override {
        // The scene goes before the leaderboards and the context its screen points at.
        player.reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Engine::Templates::Clear();
    }

    /// The screen as the navigation opens it: instantiated, initialised, then its first frame.
    LeaderboardScreen& Open(const std::vector<LeaderboardId>& ids) {
        Engine::GameObject* object = Engine::Object::Instantiate(*Engine::Templates::Find(kScreen));
        auto* screen = object->GetComponent<LeaderboardScreen>();
        screen->Init(ids);
        Step();
        return *screen;
    }
    /// One frame of the client and the scene.
    void Step() {
        // Time moves first, then the client ticks, so the scene's frame sees what the client has
        // taken in. The flush is last, after whatever the screen asked for during its frame.
        clock->Advance(1.0 / 30.0);
        client.Tick();
        player->RunFrame();
        client.FlushCommandBuffer();
    }
    static Engine::Toggle& Mode(LeaderboardScreen& screen, bool friends) {
        // The screen has one toggle per mode, told apart by topFriends. A missing one throws, so
        // the returned reference is always to a real toggle.
        for (auto* mode : screen.GetGameObject().GetComponentsInChildren<LeaderboardModeToggle>(true)) {
            if (mode->topFriends == friends) return *mode->toggle.Get();
        }
        throw std::logic_error("no mode toggle");
    }
    static std::vector<std::int64_t> Users(const LeaderboardScreen& screen) {
        std::vector<std::int64_t> users;
        // Rows() is null while no list is shown, which gives an empty result here; a test that
        // must tell the two apart checks Rows() itself.
        if (auto rows = screen.Rows()) {
            for (const auto& row : *rows) users.push_back(row.userId);
        }
        return users;
    }
    static bool Waiting(const LeaderboardScreen& screen) { return screen.loader.Get()->ActiveSelf(); }
    // An absent id gives a default item, so a comparison with the expected text fails instead of
    // the test crashing.
    static Varko::Framework::TextFormatItem Item(const Varko::Framework::TextFormatEntity& label, const char* id) {
        for (const auto& item : label.GetFormatItems()) {
            if (item.id == id) return item;
        }
        return {};
    }

    LeaderboardContext context;
    // Declared after the context, and reset by hand in the destructor before the context is
    // unhooked.
    std::unique_ptr<Engine::Player> player = std::make_unique<Engine::Player>(clock);
};

// Follows two global requests whose answers arrive while the user is switching tabs. The rule
// checked is that an answer is always cached for its own board but shown only if that board is
// still the chosen one.
TEST_F(LeaderboardScreenTest, TheRegularBoardsShowTwoTabsStarsSelectedInGlobalModeAndOnlyTheLastChoiceFills) {
    const LeaderboardId stars = leaderboards.RegularLeaderboards()[0];
    const LeaderboardId shuffle = leaderboards.RegularLeaderboards()[1];
    LeaderboardScreen& screen = Open(leaderboards.RegularLeaderboards());
    const auto tabs = screen.Tabs();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_TRUE(screen.toggles.Get()->ActiveSelf());
    EXPECT_EQ(tabs[0]->Model(), stars);
    EXPECT_TRUE(tabs[0]->IsOn());
    EXPECT_FALSE(tabs[1]->IsOn());
    EXPECT_EQ(Item(*tabs[1]->title.Get(), "text").strval, "ui.leaderboard.shuffle");
    EXPECT_FALSE(screen.TopFriends());
    EXPECT_TRUE(Waiting(screen));
    EXPECT_EQ(Item(*screen.description.Get(), "text").strval, "ui.leaderboard.stars_description");
    // Opening asks for the first board alone: 33554432 is 2 << 24, the Stars board. Shuffle is not
    // requested until its tab is chosen.
    EXPECT_EQ(Requests(), std::vector<std::string>{"top 33554432 self 7"});

    // Switching tabs before the answer: the late Stars top is not shown, Shuffle's is.
    tabs[1]->toggle.Get()->SetIsOn(true);
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_EQ(screen.BoardId(), shuffle);
    EXPECT_EQ(Requests(), std::vector<std::string>{"top 16777216 self 7"});
    // The player is inside this top at rank 1, so no extra row is added for them: the list kept
    // for Stars is 21, 7.
    ReplyTop(stars, {{21, 900, 0}, {kMe, 500, 1}}, 1);
    Step();
    EXPECT_TRUE(Waiting(screen));
    // Null rather than empty: the Stars rows were not put on screen even for a moment, and the
    // loader still waits for Shuffle.
    EXPECT_EQ(screen.Rows(), nullptr);
    // Here the player is outside the three rows, at rank 7 with score 5. The controller appends
    // their row, so four users show and the own row sits at index 3, which is a position in the
    // list and not the rank.
    ReplyTop(shuffle, {{31, 40, 0}, {32, 30, 1}, {33, 20, 2}}, 7, 5);
    Step();
    EXPECT_FALSE(Waiting(screen));
    EXPECT_EQ(Users(screen), (std::vector<std::int64_t>{31, 32, 33, kMe}));
    EXPECT_EQ(screen.MyRowIndex(), 3) << "the own row, appended below the top, is pinned";
    // One more frame for the list to put up its row widgets; the search below takes active ones
    // only.
    Step();
    std::vector<std::int64_t> shown;
    for (auto* row : screen.GetGameObject().GetComponentsInChildren<LeaderboardPlayerWidget>(false)) shown.push_back(row->Model().userId);
    EXPECT_NE(std::find(shown.begin(), shown.end(), 31), shown.end()) << "the first row has its widget";
    EXPECT_FALSE(screen.loginToFacebook.Get()->ActiveSelf());

    // Back on Stars: its cached top answers at once.
    tabs[0]->toggle.Get()->SetIsOn(true);
    EXPECT_FALSE(Waiting(screen));
    EXPECT_EQ(Users(screen), (std::vector<std::int64_t>{21, kMe}));
    EXPECT_TRUE(Requests().empty());
}

// The chosen board's tab and the chosen mode carry the "Selected" mark, seen; the others' marks
// are not, and a tap on another tab or mode moves the mark there.
TEST_F(LeaderboardScreenTest, TheChosenTabAndModeShowTheirMarkAndATapMovesIt) {
    LeaderboardScreen& screen = Open(leaderboards.RegularLeaderboards());
    const auto tabs = screen.Tabs();
    ASSERT_EQ(tabs.size(), 2u);
    Engine::GameObject& stars = tabs[0]->GetGameObject();
    Engine::GameObject& shuffle = tabs[1]->GetGameObject();
    Engine::GameObject& global = Mode(screen, false).GetGameObject();
    Engine::GameObject& friends = Mode(screen, true).GetGameObject();
    // Both helpers look at the child named "Selected". Shown and hidden are checked separately, so
    // a mark in neither state fails both ways.
    const auto marked = [](Engine::GameObject& toggle) { return GroupShown(toggle.Find("Selected")); };
    const auto unmarked = [](Engine::GameObject& toggle) { return GroupHidden(toggle.Find("Selected")); };
    Step();
    EXPECT_TRUE(marked(stars));
    EXPECT_TRUE(unmarked(shuffle));
    EXPECT_TRUE(marked(global));
    EXPECT_TRUE(unmarked(friends));

    // The taps go through the Button and not through SetIsOn, so the path from a press to the
    // toggle is covered too; Click must report that it was taken.
    ASSERT_TRUE(shuffle.GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(friends.GetComponent<Engine::Button>()->Click());
    Step();
    // The tap must change the screen's state as well as the marks: the board is now Shuffle and
    // the mode is friends, each chosen without undoing the other.
    EXPECT_EQ(screen.BoardId(), leaderboards.RegularLeaderboards()[1]);
    EXPECT_TRUE(screen.TopFriends());
    EXPECT_TRUE(unmarked(stars));
    EXPECT_TRUE(marked(shuffle));
    EXPECT_TRUE(unmarked(global));
    EXPECT_TRUE(marked(friends));
}

TEST_F(LeaderboardScreenTest, OneBoardHidesTheTabRowAndABoardWithoutAStyleHasNoDescription) {
    // Sub-index 7 under type 3 gives (3 << 24) + 7 = 50331655, the number in the request.
    LeaderboardScreen& screen = Open({LeaderboardController::ChallengeBoard(7)});
    EXPECT_FALSE(screen.toggles.Get()->ActiveSelf());
    EXPECT_TRUE(screen.description.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Requests(), std::vector<std::string>{"top 50331655 self 7"});

    // 200 << 24 does not fit a signed 32-bit value, so the shift is done unsigned and the cast
    // wraps it to a negative id. What matters is that its type has no style.
    LeaderboardScreen& unknown = Open({LeaderboardId{static_cast<std::int32_t>(200u << 24)}});
    EXPECT_TRUE(unknown.Tabs().empty()) << "no style, no tab";
    EXPECT_FALSE(unknown.description.Get()->GetGameObject().ActiveSelf());
}

// The friends' counterpart of the late answer: it arrives in global mode, must not disturb the
// rows shown, and must still be there when the friends are chosen again.
TEST_F(LeaderboardScreenTest, AFriendsAnswerAfterGoingBackToGlobalChangesNothingAndTheLogInShowsWithTheFriends) {
    const LeaderboardId stars = leaderboards.RegularLeaderboards()[0];
    // Set before the friends' mode is chosen, as the request is built from these ids.
    pyramid.ids = {11};
    LeaderboardScreen& screen = Open(leaderboards.RegularLeaderboards());
    (void)Requests();
    // Rank 4 lies outside the single row, so the player is appended and the global list is 21, 7.
    ReplyTop(stars, {{21, 900, 0}}, 4, 3);
    Step();
    ASSERT_EQ(Users(screen), (std::vector<std::int64_t>{21, kMe}));

    Mode(screen, true).SetIsOn(true);
    EXPECT_TRUE(screen.TopFriends());
    EXPECT_FALSE(Mode(screen, false).IsOn());
    EXPECT_TRUE(Waiting(screen));
    // The player's own id is asked for along with the friends, and comes first.
    EXPECT_EQ(Requests(), std::vector<std::string>{"users 33554432 7 11"});
    Mode(screen, false).SetIsOn(true);  // back before the answer: the cached top at once
    EXPECT_FALSE(Waiting(screen));
    // Stored for Stars as 11 with 50 and then the player with 3. Global mode is on, so the rows
    // stay 21, 7 and the log-in button stays hidden.
    ReplyUsers(stars, {{11, 50}, {kMe, 3}});
    Step();
    EXPECT_EQ(Users(screen), (std::vector<std::int64_t>{21, kMe}));
    EXPECT_FALSE(screen.loginToFacebook.Get()->ActiveSelf());

    Mode(screen, true).SetIsOn(true);  // the friends' list came meanwhile: at once
    // Sorted by score, 11 comes before the player, which puts the own row at index 1.
    EXPECT_EQ(Users(screen), (std::vector<std::int64_t>{11, kMe}));
    EXPECT_EQ(screen.MyRowIndex(), 1);
    EXPECT_TRUE(screen.loginToFacebook.Get()->ActiveSelf()) << "not logged in to Facebook";
    screen.OnLoginButton();
    EXPECT_EQ(context.logins, 1);
    // The flag alone changes nothing on the screen. The button is decided when a mode is chosen,
    // hence the switch to global and back before the next check.
    context.facebookLoggedIn = true;
    Mode(screen, false).SetIsOn(true);
    Mode(screen, true).SetIsOn(true);
    EXPECT_FALSE(screen.loginToFacebook.Get()->ActiveSelf());
}

// Checks a single row without any request, by setting the list's item template directly.
TEST_F(LeaderboardScreenTest, ARowShowsThePlaceFromOneWithTheFirstPlacesSpritesAndTheBoardsScoreIcon) {
    LeaderboardScreen& screen = Open(leaderboards.RegularLeaderboards());
    auto* row = screen.scroll.Get()->item.Get()->GetComponent<LeaderboardPlayerWidget>();
    ASSERT_NE(row, nullptr);
    using Type = BrisenKovald::Enums::LeaderboardType;
    // One row to set and what it must show. The rank given counts from 0 and the one shown from 1,
    // so 0 shows 1 and 3 shows 4; the unranked -1 shows 0.
    struct Case {
        std::int32_t rank;
        Type type;
        std::int64_t shownRank;
        bool rankSprite, scoreSprite;
    };
    // Ranks 0 and 2 have a place sprite while 3 is past the last one and has none. MaxValue is a
    // type without a score icon, unlike the three real boards.
    for (const Case& c : {Case{0, Type::Stars, 1, true, true}, Case{2, Type::Shuffle, 3, true, true},
                          Case{3, Type::Challenge, 4, false, true}, Case{-1, Type::MaxValue, 0, false, false}}) {
        EXPECT_TRUE(row->Set({kMe, 1234, c.rank, c.type}));
        EXPECT_EQ(Item(*row->labelRank.Get(), "rank").numval1, c.shownRank) << c.rank;
        EXPECT_EQ(Item(*row->labelScore.Get(), "score").numval1, 1234);
        // An icon without a sprite is hidden by zero alpha and not by switching its object off, so
        // the colour is what to check.
        EXPECT_EQ(row->rankIcon.Get()->GetColor().a, c.rankSprite ? 1.0F : 0.0F) << c.rank;
        if (c.rankSprite) {
            // Read only for cases with a place sprite; a rank of -1 cast to an index would be far
            // out of range.
            EXPECT_EQ(row->rankIcon.Get()->GetSprite(), row->rankSprites[static_cast<std::size_t>(c.rank)]);
        }
        EXPECT_EQ(row->scoreIcon.Get()->GetColor().a, c.scoreSprite ? 1.0F : 0.0F) << static_cast<int>(c.type);
    }
    // The alpha checks show only that some icon is visible; this one ties it to the sprite of the
    // board type's own style.
    const auto* stars = LeaderboardTemplates::Types()->GetStyle(Type::Stars);
    row->Set({kMe, 1, 0, Type::Stars});
    EXPECT_EQ(row->scoreIcon.Get()->GetSprite(), stars->scoreSprite);
}

}  // namespace
}  // namespace VarkoTest
