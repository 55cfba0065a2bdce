// The dev server's duel behind the composed client with its chat turned off, as a server can: the
// duel screen offers neither the chat's button nor its panel through a round, the opponent bets
// without a word, and a line the client still sends gets no answer.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "hud/navigation/NavigationManager.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/shuffle/view/ShuffleScreen.h"
#include "tests/tools/devserver/InProcessDevServerTest.h"
#include "tools/devserver/DevShuffle.h"

namespace VarkoTest {
namespace {

using Varko::DevServer::DevPlayer;
using Varko::DevServer::DevShuffle;

class DevShuffleClientTest : public InProcessDevServerTest {
protected:
    Varko::Shuffle::View::ShuffleScreen* ScreenOnTop() {
        const auto& stack = Context().NavigationManager().ContentStack();
        if (stack.empty() || stack.back().contentObject.Get() == nullptr) return nullptr;
        return stack.back().contentObject.Get()->GetComponent<Varko::Shuffle::View::ShuffleScreen>();
    }
    /// The part at `path` of the screen: drawn and taking presses.
    bool Seen(const char* path) {
        const Engine::GameObject* part = ScreenOnTop()->GetGameObject().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part != nullptr && part->ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(*part) > 0.0F &&
               Engine::CanvasGroup::AllowsInteraction(*part);
    }
};

TEST_F(DevShuffleClientTest, WithTheChatOffTheDuelOffersNoChatAndTheOpponentSaysNothing) {
    UseDevServerBundles();
    DevPlayer player;
    player.quietStart = true;
    player.duelChat = false;
    StartDevServer(std::move(player));
    StartGame();
    ASSERT_TRUE(Until([&] { return Started() && devServer->LoginsAccepted() == 1; })) << Dump();
    ASSERT_TRUE(Until([&] { return Logged("[GameDirector] [GameplayLoopRoutine] Gameplay loop started"); })) << Dump();
    auto& duel = Context().Shuffle();
    EXPECT_TRUE(duel.IsFeatureAvailable());
    EXPECT_FALSE(duel.ChatUnlocked()) << "the configuration turns the chat off";

    Context().NavigationManager().NavigateToShuffle();
    ASSERT_TRUE(Until([&] { return ScreenOnTop() != nullptr && !Context().NavigationManager().NavigationGuard(); })) << Dump();
    auto* start = ScreenOnTop()->GetGameObject().Find("Lobby/ButtonStart")->GetComponent<Engine::Button>();
    ASSERT_TRUE(Until([&] { return start->Click(); })) << Dump();
    ASSERT_TRUE(Until([&] { return Logged("[DevServer] [Shuffle] the opponent bets"); })) << Dump();
    ASSERT_TRUE(Until([&] { return Seen("Duel"); })) << Dump();
    EXPECT_TRUE(duel.RoundActive());
    EXPECT_FALSE(Seen("Duel/Chat/ButtonChat")) << "no chat to open";
    EXPECT_FALSE(Seen("Duel/Chat/Panel"));
    EXPECT_FALSE(ScreenOnTop()->GetGameObject().Find("Duel/Chat/Panel/Slot0")->GetComponent<Engine::Button>()->Click());

    duel.SendChatMessage(0, 0, DevShuffle::OpponentId);
    ASSERT_TRUE(Until([&] { return Logged("[DevServer] [Shuffle] the chat is off: the player's line is dropped"); })) << Dump();
    for (int i = 0; i < 60; ++i) {
        devServer->Poll();
        Frame();
    }
    EXPECT_FALSE(Logged("[DevServer] [Shuffle] the opponent says")) << "neither with its bet nor as an answer";
    EXPECT_FALSE(Seen("Duel/Chat/ButtonChat"));
}

}  // namespace
}  // namespace VarkoTest
