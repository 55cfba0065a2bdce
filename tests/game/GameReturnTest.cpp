// A screen left and restored shows what it showed before: the composed client walks away from
// every screen a player can leave and come back to (the navigation suspends it and restores it,
// or a window puts part of itself away and brings it back), twice, and what the player sees and
// can press there must be the same after as before.

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "challenges/challenge/templates/ChallengeTemplates.h"
#include "core/features/ChallengeId.h"
#include "minigames/collecting/view/BottomPanelView.h"
#include "minigames/collecting/view/BoxView.h"
#include "minigames/collecting/view/BoxesGroupView.h"
#include "minigames/collecting/view/CollectingMinigame.h"
#include "challenges/challenge/ChallengesImpl.h"
#include "slot/machine/BanditManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/config.pb.h"
#include "game/leaderboards_shared.pb.h"
#include "game/tournament_shared.pb.h"
#include "challenges/tournament/TournamentController.h"
#include "challenges/tournament/TournamentScreen.h"
#include "challenges/leaderboard/view/LeaderboardScreen.h"
#include "hud/menu/MainMenuController.h"
#include "hud/navigation/NavigationManager.h"
#include "locations/build/templates/BuildTemplates.h"
#include "locations/model/LocationManager.h"
#include "peers/items/StateFlags.h"
#include "progression/news/view/NewsItemListWidget.h"
#include "progression/news/view/NewsListPopup.h"
#include "progression/profiles/ProfileForm.h"
#include "shop/windows/ShopPopup.h"
#include "slot/screen/BanditTemplates.h"
#include "tests/game/ChallengeWorld.h"
#include "tests/game/FieldBundle.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Peers::StateFlags;
using Varko::Features::ChallengeId;
namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
namespace Leaderboards = com::brisenkovald::game::protocol::MsgLeaderboardsShared;
using State = std::map<std::string, std::string>;

/// For every object of the tree that a player meets as a part (one with a button, a canvas group,
/// a picture or a text): whether it is active, seen and pressable; a picture or a text is seen
/// only while it is drawn (its component enabled). Siblings of one name (a list's rows) are told
/// apart by their order.
void Snapshot(const Engine::GameObject& object, const std::string& here, State& into) {
    // Objects with none of these components get no entry, but the recursion below still goes
    // through them, so a plain container shows up only inside the paths of its descendants.
    // Inactive children are visited as well, which is what makes a part that fails to come back
    // readable as "inactive" and not as missing.
    const auto* graphic = object.GetComponent<Engine::Graphic>();
    if (graphic != nullptr || object.GetComponent<Engine::Button>() != nullptr || object.GetComponent<Engine::CanvasGroup>() != nullptr) {
        const bool active = object.ActiveInHierarchy();
        // An object without a graphic, such as a bare button, is judged by activity and alpha
        // alone. An alpha of 0.001 or less counts as unseen, so the last trace of a fade makes no
        // difference between two snapshots.
        const bool seen = active && Engine::CanvasGroup::EffectiveAlpha(object) > 0.001F && (graphic == nullptr || graphic->Enabled());
        // This asks the canvas groups alone, so a plain picture also gets the word when nothing
        // around it blocks a press.
        const bool pressable = active && Engine::CanvasGroup::AllowsInteraction(object) && Engine::CanvasGroup::AllowsRaycasts(object);
        into[here] = std::string(active ? "active" : "inactive") + (seen ? " seen" : "") + (pressable ? " pressable" : "");
    }
    // The counter belongs to this one parent. Three children named "Row" become "Row", "Row#1" and
    // "Row#2", and without the suffix they would overwrite each other's entry in the map.
    std::map<std::string, int> seenNames;
    for (const Engine::GameObject* child : object.Children()) {
        const int order = seenNames[child->Name()]++;
        Snapshot(*child, here + "/" + child->Name() + (order > 0 ? "#" + std::to_string(order) : ""), into);
    }
}

// Paths begin at the name of `root` and not at the scene's top, so a changed parent alone makes no
// difference. Texts, positions and the exact alpha are not recorded: a fade from 0.2 to 1 leaves
// the snapshot as it was.
State SnapshotOf(const Engine::GameObject& root) {
    State state;
    Snapshot(root, root.Name(), state);
    return state;
}

// Two passes are needed: the first finds parts that changed or vanished, the second parts that
// appeared. A changed part reads like "Map/Button: active seen pressable -> inactive". An empty
// string means the states are equal, and the test compares against exactly that.
std::string Differences(const State& before, const State& after) {
    std::string report;
    for (const auto& [path, state] : before) {
        const auto it = after.find(path);
        const std::string now = it == after.end() ? "gone" : it->second;
        if (now != state) report += "\n  " + path + ": " + state + " -> " + now;
    }
    for (const auto& [path, state] : after) {
        if (before.count(path) == 0) report += "\n  " + path + ": new, " + state;
    }
    return report;
}

// Declared ahead because the two types need each other: the functions in Walk take the fixture,
// and the fixture takes Walk as its parameter type.
class GameReturnTest;

/// The states of a collect game whose flags tell a won and a lost one.
constexpr std::int32_t kCollectLost = 2;
constexpr std::int32_t kCollectWon = 3;

/// One walk: the part watched, how the player leaves it and how they come back.
struct Walk {
    // It becomes part of the test's name, so it must be unique among the walks and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    /// The challenge "pirates" (id 7) runs, with its style's bundles and records.
    bool withChallenge = false;
    /// The league tournament runs, the player second among six neighbours.
    bool withTournament = false;
    /// Brings the watched part on screen: a content of the navigation or a window.
    std::function<Engine::GameObject*(GameReturnTest&)> reach;
    /// Goes away from it; `comeBack` returns to it.
    std::function<void(GameReturnTest&, Engine::GameObject& watched)> leave;
    // Like `leave`, it gets the object that `reach` returned, not the screen now on top. The test
    // checks before the call that this object still exists.
    std::function<void(GameReturnTest&, Engine::GameObject& watched)> comeBack;
    /// The navigation suspends the watched part while the player is away.
    bool suspended = true;
};

// GoogleTest finds this by argument-dependent lookup and prints the walk's name in reports;
// otherwise it would fall back to the raw bytes of the struct.
void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

// The walks are free functions and lambdas that get at the running client only through a reference
// to this fixture. The using-declarations therefore make the helpers they call public, while
// setting up the world stays with the test itself.
class GameReturnTest : public GameTest, public ::testing::WithParamInterface<Walk> {
public:
    using GameTest::SendItems;
    using GameTest::Context;
    using GameTest::Dump;
    using GameTest::Frame;
    using GameTest::OnTop;
    using GameTest::RunUntil;
    // Gives null while no such object lives, so the walks that open a window poll it until it
    // turns up.
    template <typename T>
    static T* Live() {
        return FindLive<T>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // The result has to be checked: false means the navigation was still guarded when the waiting
    // ended, and whatever follows would run in the middle of a transition.
    bool Idle() {
        return RunUntil([&] { return !Context().NavigationManager().NavigationGuard(); });
    }
    // Null when the stack is empty, so callers check before they dereference.
    Engine::GameObject* Top() const {
        const auto& stack = Context().NavigationManager().ContentStack();
        return stack.empty() ? nullptr : stack.back().contentObject.Get();
    }
    /// Presses the button at `path` below `root`; a failure when there is none or it takes no press.
    void Press(Engine::GameObject& root, const char* path) {
        // A failed ASSERT leaves only this function, not the walk that called it. The failure is
        // recorded as fatal, and the test looks for it after `leave` and `comeBack` to stop there.
        Engine::GameObject* object = root.Find(path);
        ASSERT_NE(object, nullptr) << PathOf(root) << "/" << path << Dump();
        auto* button = object->GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->Click()) << PathOf(*object) << " takes the press";
    }
    /// A press of the navigation button at `path` of the content on top, and its navigation's end.
    void Navigate(const char* path) {
        Engine::GameObject* top = Top();
        ASSERT_NE(top, nullptr);
        // Taken before the press, since only the change of depth is compared. Going forward from 1
        // to 2 and going back from 2 to 1 both pass, so one helper serves either direction; a
        // press that swaps the top content at the same depth would fail.
        const std::size_t depth = Context().NavigationManager().ContentStack().size();
        Press(*top, path);
        ASSERT_TRUE(Idle()) << Dump();
        ASSERT_NE(Context().NavigationManager().ContentStack().size(), depth) << path << " changed the screen";
    }
    /// The menu of the HUD on top opened, then its entry `name` pressed.
    void FromTheMenu(const char* name) {
        // The menu is looked up below the content on top, so this works on a screen that carries a
        // HUD of its own, such as the build screen. It returns right after the entry's press: some
        // entries open a window and others start a navigation, and the caller waits for whichever
        // it expects.
        Engine::GameObject* top = Top();
        ASSERT_NE(top, nullptr);
        auto* menu = top->GetComponentInChildren<Varko::Hud::MainMenuController>();
        ASSERT_NE(menu, nullptr) << top->Name() << " carries a HUD";
        Press(menu->GetGameObject(), "ButtonMenu");
        // The entry is pressed only once the opening has finished, because Press fails on a button
        // that does not take the click yet.
        ASSERT_TRUE(RunUntil([&] { return menu->State() == Varko::Hud::MainMenuState::Shown; })) << Dump();
        Frame();
        // The joined string is a temporary that lives until the end of this statement, long enough
        // for the pointer passed to Press.
        Press(menu->GetGameObject(), (std::string("MainMenu/") + name).c_str());
    }
    /// Answers every request for a leaderboard's top not answered yet: one rival above the player.
    void AnswerTheTops() {
        // The index is kept between calls, so calling this on each poll answers a request once.
        // With 3 messages looked at and 12 received, it goes through 3 to 11 and stops at 12;
        // other kinds of message are passed over for good.
        for (; topsAnswered < peer->received.size(); ++topsAnswered) {
            const auto* request = dynamic_cast<const Leaderboards::TopRequest*>(peer->received[topsAnswered].get());
            if (request == nullptr) continue;
            Leaderboards::TopReply reply;
            reply.set_result(com::brisenkovald::core::protocol::MsgCommon::E_OK);
            // The board comes from the request, so the answer belongs to whichever board the
            // screen asked for.
            reply.set_board(request->board());
            auto* rival = reply.mutable_top()->add_score();
            rival->set_user_id(5001);
            rival->set_score(900);
            rival->set_rank(0);
            reply.mutable_self_score()->set_rank(11);
            reply.mutable_self_score()->set_score(120);
            peer->Send(reply);
        }
    }
    /// Frames until what the part shows holds still for a second: paced appearances and the
    /// animations of a return have ended.
    State Settled(const Engine::GameObject& watched) {
        // The first snapshot is the baseline. When the waiting runs out, the failure is not fatal
        // and the last snapshot is still returned, so the comparison that follows can show which
        // parts were moving.
        State last = SnapshotOf(watched);
        int still = 0;
        EXPECT_TRUE(RunUntil([&] {
            State now = SnapshotOf(watched);
            // A single difference sets the count back to 0 and the new snapshot becomes the
            // baseline. Ten equal comparisons in a row are needed, so a list whose rows appear one
            // after another is not taken for finished between two rows.
            still = now == last ? still + 1 : 0;
            last = std::move(now);
            return still >= 10;
        })) << "what " << watched.Name() << " shows never settles";
        return last;
    }

protected:
    GameReturnTest() {
        // Two articles for the news window.
        Varko::Testing::LoginEnvironment environment = web.Environment();
        // The environment is read, changed and set again, so its other values stay. The ids match
        // those of the two articles served below.
        environment.newsIds = {"a", "b"};
        web.SetLoginEnvironment(environment);
        web.SetDefault("newsGetData", Varko::Testing::WebReply::Ok({{"news", Json::array({Article("a"), Article("b")})}}));
    }
    static Json Article(const char* id) {
        return {{"id", id}, {"startTime", "2026-01-01T00:00:00Z"}, {"endTime", ""}, {"content", {{"heading", id}, {"previewText", "text"}}}};
    }

    // The order matters: bundles, descriptors and first items are set before StartGame, while the
    // configuration and the neighbours are messages sent once the gameplay loop runs. Each message
    // is followed by a wait for its effect, so a walk never begins on a half-built world. Failures
    // here are fatal only to this function.
    void StartGameWithTheWalksWorld(bool withChallenge, bool withTournament) {
        // The assignment replaces the whole map, so the challenge's bundles are added after it,
        // and before WriteBundles so that they are written too.
        externalBundles = {{"Harbour", HarbourBundle()}};
        if (withChallenge) ChallengeWorld::AddBundles(externalBundles);
        WriteBundles();
        TypeDescriptor location(ItemType::fieldLocation, ItemClass::fieldLocation);
        StateFlags::Describe(location.desc);
        // For the collect game the numbers name the state in which a flag is true: "claim" in 3,
        // "disabled" in 2. The walk's game arrives in state 1, named by neither, and ends in 2.
        descriptors = Descriptors({location, {ItemType::coins, ItemClass::coins}, {static_cast<ItemType>(200), ItemClass::bonus},
                                   TypeDescriptor(ItemType::actionCollect, ItemClass::actionCollect)
                                       .Flag("claim", true, kCollectWon)
                                       .Flag("claim", false)
                                       .Flag("disabled", true, kCollectLost)
                                       .Flag("disabled", false)});
        // The same two flags decide here on the types and below on the records. Keep them
        // together, so that no record arrives whose type was not described.
        if (withTournament) {
            *descriptors->add_descs() =
                TypeDescriptor(ItemType::tournamentController, ItemClass::tournamentController).Flag("active", true).desc;
        }
        if (withChallenge) {
            for (const TypeDescriptor& type : {TypeDescriptor(ItemType::challenge, ItemClass::challenge).Flag("active", true),
                                               TypeDescriptor(ItemType::challengeLocation, ItemClass::challengeLocation),
                                               TypeDescriptor(ItemType::challengeReward, ItemClass::challengeReward),
                                               TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Coin,Bag,Energy")}) {
                *descriptors->add_descs() = type.desc;
            }
        }
        // The flags are captured by value because the function is stored in a member and called
        // later, from the start of the game.
        initialItems = [withChallenge, withTournament](MsgItems::ItemList& list) {
            Record(list, 1, ItemType::fieldLocation).set_state(StateFlags{.active = true}.State());
            Record(list, 2, ItemType::coins).set_num3(7);
            RunningCoinBonus(list, 7);
            if (withChallenge) ChallengeWorld::Records(list);
            if (withTournament) TournamentInLeague3(list);
        };
        StartGame();
        ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        // This is the only location added, so it has index 0. TheBuildScreen activates it by that
        // index, which is why the name is awaited below.
        shared.add_locations("Harbour");
        shared.set_client_config(R"({"leaderboard": {"enabled": true}})");
        peer->Send(shared);
        ASSERT_TRUE(RunUntil([&] { return Context().LocationManager().GetLocationName(0) == "Harbour"; })) << Dump();
        // The walks start from a free navigation with one content, the map. Helpers that compare
        // the depth of the stack or press on the top content rely on this.
        ASSERT_TRUE(RunUntil([&] {
            const auto& navigation = Context().NavigationManager();
            return !navigation.NavigationGuard() && navigation.ContentStack().size() == 1;
        })) << Dump();
        if (withChallenge) {
            ASSERT_TRUE(RunUntil([&] { return Context().Bandit().HasAspect(ChallengeId(7)); })) << Dump();
        }
        if (withTournament) {
            com::brisenkovald::game::protocol::MsgTournamentShared::TournamentNeighbors neighbors;
            for (const std::int64_t id : {5, 6, 42, 7, 8, 9}) neighbors.add_neighbor()->set_user_id(id);
            peer->Send(neighbors);
            ASSERT_TRUE(RunUntil([&] { return Context().Tournament().Neighbors()->size() == 6; })) << Dump();
        }
        Frames(10);
    }

private:
    // The index of the first message in the peer's received list not looked at yet; it counts
    // messages of every kind, not only requests for a top.
    std::size_t topsAnswered = 0;

    /// The location's configuration over the program's field and its build screen.
    static std::string HarbourBundle() {
        BundlePacker packer;
        AddFieldConfig(packer, "Harbour");
        packer.AddTemplate(Varko::Navigation::NavigationManager::LOCATION_BUILD_TEMPLATE, Varko::Locations::BuildTemplates::SCREEN);
        return packer.Pack();
    }
};

// The walks ---------------------------------------------------------------------------------------------

/// The map, its HUD showing the running bonus's booster among the rest.
Engine::GameObject* TheMap(GameReturnTest& test) {
    // Checked because the test only compares before with after: a booster missing from the start
    // would be missing both times and the walk would pass without having tested it.
    Engine::GameObject* booster = test.OnTop("HUD/CoinsBooster");
    EXPECT_TRUE(booster != nullptr && booster->ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(*booster) > 0.001F)
        << "the running bonus's booster shows before the walk";
    return test.Top();
}

/// The screen a navigation button of the map's HUD (or of the map) leads to.
std::function<Engine::GameObject*(GameReturnTest&)> ScreenFromTheMap(const char* button) {
    // The closure keeps the pointer and not a copy of the text, so `button` must outlive the table
    // of walks; string literals do. The same holds for Press, Menu and Tab below.
    return [button](GameReturnTest& test) -> Engine::GameObject* {
        test.Navigate(button);
        test.Frames(5);
        return test.Top();
    };
}

// The watched object is ignored and the press goes to the content on top. As a `leave` that is the
// watched screen itself, as a `comeBack` it is the screen covering it.
std::function<void(GameReturnTest&, Engine::GameObject&)> Press(const char* button) {
    return [button](GameReturnTest& test, Engine::GameObject&) { test.Navigate(button); };
}

// FromTheMenu does not wait for a navigation, so the wait is added here. This fits entries that
// lead to a screen; entries that open a window use FromTheMenu directly and wait for the window.
std::function<void(GameReturnTest&, Engine::GameObject&)> Menu(const char* entry) {
    return [entry](GameReturnTest& test, Engine::GameObject&) {
        test.FromTheMenu(entry);
        ASSERT_TRUE(test.Idle());
    };
}

// Walks() copies this into its table, so it has to be initialised first. Standing before the
// suite's instantiation in the same file ensures that.
const auto kBack = Press("ButtonBack");

Engine::GameObject* TheBuildScreen(GameReturnTest& test) {
    auto& navigation = test.Context().NavigationManager();
    // The location is activated first because NavigateToField takes no argument that would name
    // it.
    test.Context().LocationManager().ActivateLocation(0);
    // IsRunning proves that a navigation began. If it had been refused, Idle would succeed at once
    // and the map would be watched in place of the build screen.
    EXPECT_TRUE(navigation.NavigateToField().IsRunning());
    EXPECT_TRUE(test.Idle());
    test.Frames(5);
    return test.Top();
}

// Works only in a walk with `withChallenge` set, as challenge 7 is in the world only then.
Engine::GameObject* TheChallengeLocation(GameReturnTest& test) {
    EXPECT_TRUE(test.Context().Challenges().NavigateToLocation(ChallengeId(7)).IsRunning());
    EXPECT_TRUE(test.Idle());
    test.Frames(5);
    return test.Top();
}

/// The challenge's own slot screen, entered from its location.
Engine::GameObject* TheChallengeSlotScreen(GameReturnTest& test) {
    // Null is passed on, and the test reports it right after `reach`.
    if (TheChallengeLocation(test) == nullptr) return nullptr;
    test.Navigate("BanditButton");
    test.Frames(5);
    return test.Top();
}

/// The regular leaderboards from the map's HUD, the first board's top in.
Engine::GameObject* TheLeaderboardScreen(GameReturnTest& test) {
    test.Navigate("HUD/ButtonLeaderboards");
    auto* screen = test.Top() != nullptr ? test.Top()->GetComponent<Varko::Leaderboard::LeaderboardScreen>() : nullptr;
    // EXPECT with a return stands in for ASSERT, which GoogleTest allows only in functions
    // returning void.
    EXPECT_NE(screen, nullptr) << test.Dump();
    if (screen == nullptr) return nullptr;
    // The answering is part of the polled condition because the request may reach the peer some
    // frames after the screen opens. A single call before the wait could find nothing to answer,
    // and the rows would never come.
    EXPECT_TRUE(test.RunUntil([&] {
        test.AnswerTheTops();
        return screen->Rows() != nullptr;
    })) << test.Dump();
    test.Frames(5);
    return test.Top();
}

/// The collect game of a spin's collect win, in `state`.
void CollectGame(MsgItems::ItemList& list, std::int32_t game, std::int32_t state) {
    // Sent twice in a visit under one id: state 1 opens the game, kCollectLost ends it. The other
    // values are repeated unchanged, so the second record differs in its state alone.
    auto& record = Record(list, game, ItemType::actionCollect);
    record.set_state(state);
    NamedInt(record, "bet", 10);
    NamedInt(record, "factor", 1);
    NamedInt(record, "rewardType", static_cast<std::int32_t>(ItemType::coins));
    NamedInt(record, "rewardNum", 40);
}

// The id of the latest collect game. It is raised before use, so the first visit plays 77 and the
// second 78; a reused id would refer to the game already lost. OutOfTheCollectGame reads it to
// address the game now open.
std::int32_t collectGame = 76;

/// A spin's collect game arrives: its screen covers the slot screen.
void ToACollectGame(GameReturnTest& test, Engine::GameObject&) {
    const std::int32_t game = ++collectGame;
    test.SendItems([game](MsgItems::ItemList& list) { CollectGame(list, game, 1); });
    // Both conditions are needed: the game's screen can be on the stack while its navigation is
    // still running.
    ASSERT_TRUE(test.RunUntil([&] {
        Engine::GameObject* top = test.Top();
        return top != nullptr && top->GetComponent<Varko::Collecting::CollectingMinigame>() != nullptr &&
               !test.Context().NavigationManager().NavigationGuard();
    })) << test.Dump();
}

/// A box picked, found empty: the game is lost and its red OK leads back.
void OutOfTheCollectGame(GameReturnTest& test, Engine::GameObject&) {
    auto* screen = test.Top()->GetComponent<Varko::Collecting::CollectingMinigame>();
    ASSERT_NE(screen, nullptr);
    auto* box = screen->boxesGroup->GetBoxOrNull(1);
    ASSERT_NE(box, nullptr);
    // The box takes no pick until it is interactive, so the press waits for that.
    ASSERT_TRUE(test.RunUntil([&] { return box->Interactive(); })) << test.Dump();
    ASSERT_TRUE(box->GetGameObject().GetComponent<Engine::Button>()->Click());
    // The pick gets a few frames before the answer arrives, as from a real server. The answer is
    // one message with both the empty result and the lost state of the game.
    test.Frames(3);
    test.SendItems([](MsgItems::ItemList& list) {
        auto* result = list.add_notifies();
        result->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::ActionCollectResult));
        result->set_arg1(static_cast<std::int32_t>(BrisenKovald::Enums::ActionCollectOpenResult::Empty));
        CollectGame(list, collectGame, kCollectLost);
    });
    ASSERT_TRUE(test.RunUntil([&] {
        // The button's existence is not enough: it must be active and let through by the canvas
        // groups, or the click below would not be taken.
        Engine::GameObject* ok = screen->bottomPanel->redOkButton.Get();
        return ok != nullptr && ok->ActiveInHierarchy() && Engine::CanvasGroup::AllowsInteraction(*ok) &&
               Engine::CanvasGroup::AllowsRaycasts(*ok);
    })) << test.Dump();
    ASSERT_TRUE(screen->bottomPanel->redOkButton.Get()->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(test.RunUntil([&] { return test.Top() != nullptr && test.Top()->GetComponent<Varko::Collecting::CollectingMinigame>() == nullptr; }))
        << test.Dump();
}

/// The tournament's standings from the map's menu, once the player's row has moved to its place.
Engine::GameObject* TheTournamentScreen(GameReturnTest& test) {
    // Menu's function ignores the object it is given; the map only fills the parameter.
    Menu("ButtonTournament")(test, *test.Top());
    auto* screen = test.Top() != nullptr ? test.Top()->GetComponent<Varko::Tournament::TournamentScreen>() : nullptr;
    EXPECT_NE(screen, nullptr) << test.Dump();
    if (screen == nullptr) return nullptr;
    // MoveStarted() rules out the moment before the row sets off, when nothing is moving either. A
    // snapshot taken too early would differ from the one after the return.
    EXPECT_TRUE(test.RunUntil([&] { return screen->MoveStarted() && screen->MovingTo() == -1; })) << test.Dump();
    return test.Top();
}

/// As an achievement's notice does when tapped.
void ToTheAchievements(GameReturnTest& test, Engine::GameObject&) {
    // Only the start is checked here; the test waits for the navigation to end after every
    // `leave`.
    ASSERT_TRUE(test.Context().NavigationManager().NavigateToAchievements().IsRunning());
}

/// The news window opened from the map's menu, its rows shown.
Engine::GameObject* TheNewsWindow(GameReturnTest& test) {
    test.FromTheMenu("ButtonNews");
    // A window is found by its type among the live objects, not through the navigation's stack, so
    // Top() would still give the map.
    EXPECT_TRUE(test.RunUntil([] { return GameReturnTest::Live<Varko::News::NewsListPopup>() != nullptr; }));
    auto* popup = GameReturnTest::Live<Varko::News::NewsListPopup>();
    return popup != nullptr ? &popup->GetGameObject() : nullptr;
}

void ReadTheFirstArticle(GameReturnTest& test, Engine::GameObject& window) {
    auto* row = window.GetComponentInChildren<Varko::News::NewsItemListWidget>();
    ASSERT_NE(row, nullptr) << test.Dump();
    test.Press(row->GetGameObject(), "ButtonOpen");
    test.Frame();
    // Without this check an article that never opened would leave the list untouched, and before
    // and after would agree for the wrong reason.
    ASSERT_TRUE(window.Find("Article")->ActiveInHierarchy()) << "the article is open";
}

void BackToTheList(GameReturnTest& test, Engine::GameObject& window) { test.Press(window, "Article/ButtonBack"); }

/// The profile window opened from the map's menu.
Engine::GameObject* TheProfileWindow(GameReturnTest& test) {
    test.FromTheMenu("ButtonProfile");
    EXPECT_TRUE(test.RunUntil([] { return GameReturnTest::Live<Varko::Profiles::View::ProfileForm>() != nullptr; }));
    auto* form = GameReturnTest::Live<Varko::Profiles::View::ProfileForm>();
    return form != nullptr ? &form->GetGameObject() : nullptr;
}

void ToTheFollowers(GameReturnTest& test, Engine::GameObject& window) {
    const std::size_t depth = test.Context().NavigationManager().ContentStack().size();
    test.Press(window, "ButtonFollowers");
    ASSERT_TRUE(test.Idle());
    // The window stays while a screen is pushed beneath or beside it in the stack. That makes
    // kBack the right way home: it presses the back button of the pushed screen and not one of the
    // window.
    ASSERT_EQ(test.Context().NavigationManager().ContentStack().size(), depth + 1) << "the invitation screen is pushed";
}

/// The shop window opened from the map's menu.
Engine::GameObject* TheShopWindow(GameReturnTest& test) {
    test.FromTheMenu("ButtonShop");
    EXPECT_TRUE(test.RunUntil([] { return GameReturnTest::Live<Varko::Shop::ShopPopup>() != nullptr; }));
    auto* shop = GameReturnTest::Live<Varko::Shop::ShopPopup>();
    return shop != nullptr ? &shop->GetGameObject() : nullptr;
}

// The two tabs of the walk must end on the page that was open when the first snapshot was taken,
// or the comparison would be between different pages.
std::function<void(GameReturnTest&, Engine::GameObject&)> Tab(const char* page) {
    return [page](GameReturnTest& test, Engine::GameObject& window) {
        test.Press(window, (std::string("Tabs/") + page).c_str());
    };
}

// Built once and then shared by reference. Designated initialisers must follow the order of the
// fields in Walk, and a field left out keeps its default: no challenge, no tournament, suspended.
const std::vector<Walk>& Walks() {
    static const std::vector<Walk> walks = {
        {.name = "MapToTheSlotScreen", .reach = TheMap, .leave = Press("ButtonBandit"), .comeBack = kBack},
        {.name = "MapToTheSlotScreenFromTheMenu", .reach = TheMap, .leave = Menu("ButtonBandit"), .comeBack = kBack},
        {.name = "MapToTheAchievements", .reach = TheMap, .leave = Menu("ButtonAchievements"), .comeBack = kBack},
        {.name = "SlotScreenToTheAchievements", .reach = ScreenFromTheMap("ButtonBandit"), .leave = ToTheAchievements, .comeBack = kBack},
        {.name = "SlotScreenToACollectGame",
         .reach = ScreenFromTheMap("ButtonBandit"),
         .leave = ToACollectGame,
         .comeBack = OutOfTheCollectGame},
        {.name = "LeaderboardScreenToTheAchievements", .reach = TheLeaderboardScreen, .leave = ToTheAchievements, .comeBack = kBack},
        {.name = "TournamentScreenToTheAchievements",
         .withTournament = true,
         .reach = TheTournamentScreen,
         .leave = ToTheAchievements,
         .comeBack = kBack},
        {.name = "BuildScreenToTheSlotScreen", .reach = TheBuildScreen, .leave = Menu("ButtonBandit"), .comeBack = kBack},
        {.name = "ChallengeLocationToItsSlotScreen",
         .withChallenge = true,
         .reach = TheChallengeLocation,
         .leave = Press("BanditButton"),
         .comeBack = kBack},
        {.name = "ChallengeLocationToItsLeaderboard",
         .withChallenge = true,
         .reach = TheChallengeLocation,
         .leave = Press("ButtonLeaderboard"),
         .comeBack = kBack},
        {.name = "ChallengeSlotScreenToTheAchievements",
         .withChallenge = true,
         .reach = TheChallengeSlotScreen,
         .leave = ToTheAchievements,
         .comeBack = kBack},
        {.name = "FriendsScreenToTheInvitation",
         .reach =
             [](GameReturnTest& test) -> Engine::GameObject* {
                 Menu("ButtonFriends")(test, *test.Top());
                 test.Frames(5);
                 return test.Top();
             },
         .leave = Press("ButtonInvite"),
         .comeBack = kBack},
        {.name = "NewsArticleAndBackToTheList",
         .reach = TheNewsWindow,
         .leave = ReadTheFirstArticle,
         .comeBack = BackToTheList,
         .suspended = false},
        {.name = "ShopToAnotherPageAndBack",
         .reach = TheShopWindow,
         .leave = Tab("Coins"),  // the shop opens on the energy page
         .comeBack = Tab("Energy"),
         .suspended = false},
        {.name = "ProfileWindowOverTheFollowers",
         .reach = TheProfileWindow,
         .leave = ToTheFollowers,
         .comeBack = kBack,
         .suspended = false},
    };
    return walks;
}

// One snapshot is taken before the first visit and both returns are compared with it, not with
// each other. A small loss that adds up from visit to visit therefore cannot hide.
TEST_P(GameReturnTest, WhatThePartShowsIsTheSameAfterGoingAwayAndBack) {
    const Walk& walk = GetParam();
    StartGameWithTheWalksWorld(walk.withChallenge, walk.withTournament);
    Engine::GameObject* watched = walk.reach(*this);
    ASSERT_NE(watched, nullptr) << Dump();
    // The raw pointer cannot tell whether its object was destroyed. This reference turns false
    // then, so the checks below fail cleanly before `watched` is used again.
    Engine::Ref<Engine::GameObject> alive(watched);
    const State before = Settled(*watched);
    // Guards against an empty comparison: a part that shows nothing, or nothing to press, would
    // look the same before and after whatever the walk did.
    ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](const auto& part) { return part.second == "active seen pressable"; }))
        << watched->Name() << " shows a part to press before the walk";

    // The second visit starts from what the first return left behind, which catches a restore that
    // works only once.
    for (int visit = 1; visit <= 2; ++visit) {
        walk.leave(*this, *watched);
        // Stops here if a helper failed, since a `comeBack` from a screen never reached would only
        // add misleading failures.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Idle()) << Dump();
        Frames(5);
        ASSERT_TRUE(alive) << "the part is kept while the player is away";
        if (walk.suspended) {
            EXPECT_FALSE(watched->ActiveInHierarchy()) << "the navigation suspends it";
        }
        walk.comeBack(*this, *watched);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Idle()) << Dump();
        ASSERT_TRUE(alive) << "the part comes back";
        if (walk.suspended) {
            // The pointers are compared, so a rebuilt screen that looks the same does not pass:
            // the suspended object itself has to return.
            ASSERT_EQ(Top(), watched) << "the part is on top again";
        }
        const State after = Settled(*watched);
        EXPECT_EQ(Differences(before, after), "") << "visit " << visit << ": what " << watched->Name() << " shows changed";
    }
    // Exceptions that the engine caught and logged would not fail the test by themselves, so the
    // log is counted at the end.
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The walk's name replaces the index, so a single walk can be picked with a filter ending in, say,
// "/MapToTheSlotScreen".
INSTANTIATE_TEST_SUITE_P(Walks, GameReturnTest, ::testing::ValuesIn(Walks()),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace VarkoTest
