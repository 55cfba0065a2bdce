// The developer console's gesture, its permission gate, the command line with its history and
// the cheat messages its commands send.

#include <gtest/gtest.h>

#include "cheats/console/CheatPopupGesture.h"
#include "engine/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "game/cheats.pb.h"
#include "tests/cheats/console/ConsoleFixture.h"

namespace VarkoTest {
namespace {

namespace MsgCheats = com::brisenkovald::game::protocol::MsgCheats;
using Varko::Cheats::CheatPopup;

// Gives the bytes a correct Spawn message must have. Sent() returns serialized messages too, so
// one string comparison checks the type, the amount and that no other field was set.
std::string SpawnBytes(std::int32_t type, std::int32_t num) {
    MsgCheats::Spawn spawn;
    spawn.set_type_id(type);
    spawn.set_num(num);
    return spawn.SerializeAsString();
}

class CheatConsoleTest : public ConsoleTest {
protected:
    // The base constructor has already installed the console's context and established the link,
    // so the gesture starts against a working console. With a height of 2000 pixels, all of it
    // safe area, the top tenth begins at y = 1800. The closing frame lets the gesture's own object
    // start before a test queues input.
    CheatConsoleTest() {
        Engine::Screen::SetResolution(1000, 2000);
        Engine::Screen::SetSafeArea({0, 0, 1000, 2000});
        Varko::Cheats::CheatPopupGesture::OnAfterFirstSceneLoad();
        Frame();
    }

    /// Holds `count` fingers at height `y` (pixels from the bottom) from this frame on.
    static void Touch(int count, float y) {
        // Only Began is queued. A finger then stays down until a test queues Ended for it, which
        // is how a hold spans many frames.
        for (int finger = 0; finger < count; ++finger) {
            Engine::Input::QueueTouch({finger, {100.0F * static_cast<float>(finger + 1), y}, Engine::TouchPhase::Began});
        }
    }
    // The position does not follow where the finger last was; the finger index is what ties this
    // event to the touch it ends.
    static void Lift(int finger) { Engine::Input::QueueTouch({finger, {100.0F, 1950.0F}, Engine::TouchPhase::Ended}); }
    [[nodiscard]] static bool IsOpen() { return CheatPopup::PopupOrNull() != nullptr; }
};

// Each case runs on the same scene, so it has to lift its fingers and close its console before the
// next one begins.
TEST_F(CheatConsoleTest, TheGestureOpensOnlyForThreeFingersHeldInTheTopTenth) {
    struct Case {
        const char* what;
        int fingers;
        float y;
        bool opens;
    };
    // The border is at 1800: 1801 lies just inside it and 1750 outside.
    for (const Case& c : {Case{"two fingers", 2, 1950.0F, false}, Case{"four fingers", 4, 1950.0F, false},
                          Case{"one below the top tenth", 3, 1750.0F, false}, Case{"three at the top", 3, 1801.0F, true}}) {
        SCOPED_TRACE(c.what);
        Touch(c.fingers, 1950.0F);
        // Only finger 0 leaves the starting height, so the 1750 case shows that a single finger
        // outside the zone is enough to refuse the gesture while the other two stay at 1950.
        if (c.y != 1950.0F) Engine::Input::QueueTouch({0, {100.0F, c.y}, Engine::TouchPhase::Moved});
        // Fifteen frames of 0.1 s make 1.5 s, well past the one-second hold, so a console that is
        // still closed was refused and is not merely late.
        Frames(15);
        EXPECT_EQ(IsOpen(), c.opens);
        for (int finger = 0; finger < c.fingers; ++finger) Lift(finger);
        // The ended touches have to pass through the input, and a console that just opened has to
        // start, before it can be closed.
        Frames(2);
        if (CheatPopup* popup = CheatPopup::PopupOrNull()) popup->Close();
        Frames(5);
    }
}

TEST_F(CheatConsoleTest, TheHoldOpensWhenItsFrameTimesReachOneSecondAndALiftedFingerEndsIt) {
    // The first frame of the hold adds nothing: four more frames of 0.25 s reach 1.0 s.
    Touch(3, 1950.0F);
    // The sums after these frames are 0, 0.25, 0.5 and 0.75 s, still short of the limit.
    Frames(4, 0.25);
    EXPECT_FALSE(IsOpen());
    // The sum is now exactly 1.0 s, so the limit itself counts as reached. 0.25 is exact in
    // binary, so no rounding blurs this check.
    Frame(0.25);
    EXPECT_TRUE(IsOpen());
    // The console closes once it has started (a window closed before its start shows anyway).
    for (int finger = 0; finger < 3; ++finger) Lift(finger);
    Frame();
    CheatPopup::PopupOrNull()->Close();
    Frames(5);
    ASSERT_FALSE(IsOpen());

    // A finger lifted after 0.5 s still counts in the frame it ends (as the engine reports
    // touches), then the hold ends; had it gone on, the first frame below would open it.
    Touch(3, 1950.0F);
    Frames(2, 0.25);
    // One finger of three is enough to end the hold; fingers 0 and 1 stay down. The sum is 0.25 s
    // before this point and 0.5 s after the frame that reports the lift.
    Lift(2);
    Frames(2, 0.25);
    Touch(3, 1950.0F);
    // A new hold starts from zero.
    Frames(4, 0.25);
    EXPECT_FALSE(IsOpen());
    Frame(0.25);
    EXPECT_TRUE(IsOpen());
}

TEST_F(CheatConsoleTest, BackQuoteOpensOneConsoleOnly) {
    CheatPopup& popup = Open();
    EXPECT_EQ(popup.VersionField->Text(), "Version: 1.2.3-dev");
    // The console is already open, so this press must leave the same object in place and only log
    // a warning. Open() cannot be used for this, since it would return the existing console either
    // way.
    Press(Engine::KeyCode::BackQuote);
    EXPECT_EQ(CheatPopup::PopupOrNull(), &popup);
    bool warned = false;
    for (const auto& entry : log.entries) warned = warned || entry.message == "[CheatPopupHelper] Cheat popup already exists";
    EXPECT_TRUE(warned);
}

TEST_F(CheatConsoleTest, WithoutCheatsThePlayerSeesTheDiagnosticsOnlyAndNothingIsSent) {
    // No permissions message has been received in this test, so this is also the state a player
    // has before the server has answered.
    CheatPopup& popup = Open();
    EXPECT_FALSE(popup.tabs->ActiveSelf());
    EXPECT_FALSE(popup.adminContent->ActiveSelf());
    EXPECT_TRUE(popup.userContent->ActiveSelf());
    // The version field is looked up two levels above itself: without cheats its row hangs under
    // the simple user information instead of the admin content, which is inactive here and would
    // hide it.
    EXPECT_EQ(popup.VersionField->GetGameObject().Parent()->Parent(), popup.simpleUserInfoContent.Get());
    EXPECT_TRUE(popup.VersionField->GetGameObject().ActiveInHierarchy());

    // The line must not even enter the history, as the empty Commands() below shows.
    Type("spawn coins 2500");
    // These calls go past the command line and the hidden tabs, so the methods themselves have to
    // check the permission.
    popup.Spawn(BrisenKovald::Enums::ItemType::coins, 5);
    popup.Cheat(BrisenKovald::Enums::ItemType::varkoWheel);
    Frame();
    EXPECT_TRUE(CheatPopup::Commands().empty());
    EXPECT_TRUE(Sent<MsgCheats::Spawn>().empty());
    EXPECT_TRUE(Sent<MsgCheats::Cheat>().empty());
    EXPECT_EQ(CheatPopup::PopupOrNull(), &popup);
}

TEST_F(CheatConsoleTest, WithCheatsTheTemplateStands) {
    // The permission has to arrive before the console opens, because this test looks at the layout
    // chosen at opening.
    AllowCheats(true);
    CheatPopup& popup = Open();
    EXPECT_TRUE(popup.tabs->ActiveSelf());
    EXPECT_TRUE(popup.adminContent->ActiveSelf());
    EXPECT_EQ(popup.VersionField->GetGameObject().Parent()->Parent(), popup.adminContent.Get());
}

TEST_F(CheatConsoleTest, SpawnSendsTheAmountInTheTypesNominal) {
    AllowCheats(true);
    struct Case {
        const char* line;
        std::string bytes;
    };
    // 2500 must go out as 2 and -2500 as -2, so the sign does not change the size of the result.
    // The item name is matched without regard to case. The energy amount exceeds 32 bits and must
    // stop at 2147483647; plain truncation to 32 bits would give 1215752192.
    for (const Case& c : {Case{"spawn coins 2500", SpawnBytes(2, 2)}, Case{"spawn Coins -2500", SpawnBytes(2, -2)},
                          Case{"spawn energy 100000000000", SpawnBytes(3, 2147483647)}}) {
        SCOPED_TRACE(c.line);
        // The script gathers messages for the whole test, so it is emptied to leave only this
        // case's message for the comparison below.
        script->sent.clear();
        Open();
        Type(c.line);
        Frames(5);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Sent<MsgCheats::Spawn>(), std::vector<std::string>{c.bytes});
    }
}

TEST_F(CheatConsoleTest, CommandsThatCloseAndCommandsThatStay) {
    AllowCheats(true);
    struct Case {
        const char* line;
        bool staysOpen;
    };
    // "cheat" alone and an unknown word close; a line that does not parse and "userid" stay.
    for (const Case& c : {Case{"cheat", false}, Case{"fly me", false}, Case{"spawn coins many", true},
                          Case{"cheat varkoWheel x", true}, Case{"spin lots Coin", true}, Case{"userid", true}}) {
        SCOPED_TRACE(c.line);
        // Lines that stay leave their console for the next case, and lines that close need a new
        // one.
        if (!IsOpen()) Open();
        Type(c.line);
        Frames(5);
        EXPECT_EQ(IsOpen(), c.staysOpen);
    }
    // Closing does not mean that something was sent: the bare "cheat" and the unknown word close
    // the console without a message.
    EXPECT_TRUE(Sent<MsgCheats::Spawn>().empty());
    EXPECT_TRUE(Sent<MsgCheats::Cheat>().empty());
    // Without an environment "userid" changes nothing; with one it fills in the user id.
    EXPECT_EQ(CheatPopup::PopupOrNull()->inputField->Text(), "userid");
    // The context threw while this was empty. The console from the last case is still open, so the
    // same command line can be tried again.
    console.environmentUserId = 77;
    Type("userid");
    EXPECT_EQ(CheatPopup::PopupOrNull()->inputField->Text(), "77");
}

TEST_F(CheatConsoleTest, CheatSendsItsNumberOnlyWhenGiven) {
    AllowCheats(true);
    Open();
    Type("cheat VarkoWheel");
    Frames(5);
    Open();
    Type("cheat personalEventChain -1");
    Frames(5);
    // The number is left unset here, so the expected bytes differ from those of a message that
    // carries a number such as -1.
    MsgCheats::Cheat wheel;
    wheel.set_type_id(66);
    MsgCheats::Cheat reset;
    reset.set_type_id(107);
    reset.set_num(-1);
    // The comparison covers order and count as well: one message for each command, in the order
    // typed.
    EXPECT_EQ(Sent<MsgCheats::Cheat>(), (std::vector<std::string>{wheel.SerializeAsString(), reset.SerializeAsString()}));
}

TEST_F(CheatConsoleTest, LoginStoresADirectConnectionToTheDevelopersServer) {
    AllowCheats(true);
    Open();
    Type("login user1");
    Frames(5);
    Open();
    // "port" is not a number, so the port falls back to 14000 while the given host is kept. The
    // first login names no host and gets the one from CheatDeveloperHost().
    Type("login user2 10.0.0.2 port");
    Frames(5);
    Open();
    Type("login");
    Frames(5);
    // Stops the test before the indexing below if a command did not reach the context.
    ASSERT_EQ(console.connections.size(), 3u);
    ASSERT_TRUE(console.connections[0].has_value());
    EXPECT_EQ(console.connections[0]->user, "user1");
    EXPECT_EQ(console.connections[0]->host, "127.0.0.1");
    EXPECT_EQ(console.connections[0]->port, 14000);
    EXPECT_EQ(console.connections[1]->host, "10.0.0.2");
    EXPECT_EQ(console.connections[1]->port, 14000);
    // No arguments: the custom parameters are cleared and the link is closed.
    EXPECT_FALSE(console.connections[2].has_value());
    // Three commands give two restarts: the bare login is the one that only drops the link.
    EXPECT_EQ(console.restarts, 2);
}

TEST_F(CheatConsoleTest, TheHistoryKeepsDistinctLinesAndTheArrowsWalkIt) {
    AllowCheats(true);
    CheatPopup& popup = Open();
    // Each of these lines leaves the console open, which the loop needs because Type() works on
    // the open console. The repeated line and the blank one must leave no entry.
    for (const char* line : {"userid", "userid", "   ", "spawn coins x", "cheat stars x"}) Type(line);
    EXPECT_EQ(CheatPopup::Commands(), (std::vector<std::string>{"userid", "spawn coins x", "cheat stars x"}));
    popup.Close();
    Frames(5);

    // This is a new console object, so the history it walks must outlive the window it was typed
    // in.
    CheatPopup& next = Open();
    Press(Engine::KeyCode::UpArrow);
    EXPECT_EQ(next.inputField->Text(), "cheat stars x");
    Press(Engine::KeyCode::UpArrow);
    // With three entries the third press reaches "userid", the oldest; the fourth must stay there
    // and not wrap round.
    Press(Engine::KeyCode::UpArrow);
    Press(Engine::KeyCode::UpArrow);
    EXPECT_EQ(next.inputField->Text(), "userid");
    // One step down lands on the second entry, which shows that the surplus press above was not
    // counted.
    Press(Engine::KeyCode::DownArrow);
    EXPECT_EQ(next.inputField->Text(), "spawn coins x");
}

TEST_F(CheatConsoleTest, AConsoleReopensOnTheTabShownLast) {
    AllowCheats(true);
    CheatPopup& popup = Open();
    popup.SelectTab(2);
    // Escape closes the window as Close() does; after the frames below, the first reference must
    // no longer be used.
    Press(Engine::KeyCode::Escape);
    Frames(5);
    EXPECT_FALSE(IsOpen());
    CheatPopup& next = Open();
    // The first tab being hidden matters as much as the third being shown: the stored index has to
    // replace the default choice.
    EXPECT_FALSE(next.tabArr[0]->ActiveSelf());
    EXPECT_TRUE(next.tabArr[2]->ActiveSelf());
}

}  // namespace
}  // namespace VarkoTest
