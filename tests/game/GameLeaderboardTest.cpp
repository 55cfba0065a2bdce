// The leaderboards in the composed client: the menu's entry follows the client configuration, the
// menu's button and the navigation button open the regular boards, whose top the server answers.

#include <gtest/gtest.h>

#include <string>

#include "challenges/leaderboard/LeaderboardController.h"
#include "challenges/leaderboard/view/LeaderboardScreen.h"
#include "challenges/leaderboard/view/LeaderboardToggle.h"
#include "challenges/leaderboard/view/NavigateToLeaderboard.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/config.pb.h"
#include "game/leaderboards_shared.pb.h"
#include "hud/menu/LeaderboardMenuAvailability.h"
#include "hud/menu/MainMenuController.h"
#include "hud/menu/MainMenuFunctions.h"
#include "hud/navigation/NavigationManager.h"
#include "tests/game/GameTestFixture.h"
#include "widgets/users/UserInfoManager.h"

namespace VarkoTest {
namespace {

namespace Msg = com::brisenkovald::game::protocol::MsgLeaderboardsShared;
using Varko::Leaderboard::LeaderboardScreen;

class GameLeaderboardTest : public GameTest {
protected:
    /// The screen on top of the navigation once it has settled, or null.
    LeaderboardScreen* ScreenOnTop() {
        auto& navigation = Context().NavigationManager();
        if (!RunUntil([&] { return !navigation.NavigationGuard(); })) return nullptr;
        Engine::GameObject* top = navigation.ContentStack().back().contentObject.Get();
        return top != nullptr ? top->GetComponent<LeaderboardScreen>() : nullptr;
    }
    /// The `TopRequest`s the server received so far, as board numbers.
    std::vector<std::int32_t> TopRequests() const {
        std::vector<std::int32_t> boards;
        for (const auto& message : peer->received) {
            if (const auto* request = dynamic_cast<const Msg::TopRequest*>(message.get())) boards.push_back(request->board());
        }
        return boards;
    }
};

TEST_F(GameLeaderboardTest, TheMenuEntryFollowsTheConfigurationAndTheButtonsOpenTheRegularBoards) {
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Hud::LeaderboardMenuAvailability>() != nullptr; })) << "the map's HUD";
    auto* availability = FindLive<Varko::Hud::LeaderboardMenuAvailability>();
    Engine::GameObject* entry = availability->leaderboardButton.Get();
    ASSERT_NE(entry, nullptr);
    auto& navigation = Context().NavigationManager();
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == 1; })) << Dump();
    FindLive<Varko::Hud::MainMenuController>()->OnMenuButtonClick();
    ASSERT_TRUE(RunUntil([&] { return availability->IsActiveAndEnabled(); })) << "the menu opens";
    EXPECT_FALSE(entry->ActiveSelf()) << "no leaderboard section yet";

    // The configuration arrives while the menu is open: the entry follows it.
    com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
    shared.set_client_config(R"({"leaderboard": {"enabled": true}})");
    peer->Send(shared);
    ASSERT_TRUE(RunUntil([&] { return entry->ActiveSelf(); })) << Dump();
    EXPECT_TRUE(Context().Leaderboard().IsAvailable());

    // The menu's button: Stars and Shuffle, Stars asked of the server for the player.
    FindLive<Varko::Hud::MainMenuFunctions>()->ButtonLeaderboard();
    LeaderboardScreen* screen = ScreenOnTop();
    ASSERT_NE(screen, nullptr) << Dump();
    ASSERT_EQ(screen->Tabs().size(), 2u);
    EXPECT_TRUE(screen->Tabs()[0]->IsOn());
    ASSERT_TRUE(RunUntil([&] { return !TopRequests().empty(); })) << Dump();
    EXPECT_EQ(TopRequests(), std::vector<std::int32_t>{33554432});
    Msg::TopReply reply;
    reply.set_result(com::brisenkovald::core::protocol::MsgCommon::E_OK);
    reply.set_board(33554432);
    auto* first = reply.mutable_top()->add_score();
    first->set_user_id(5001);
    first->set_score(900);
    first->set_rank(0);
    reply.mutable_self_score()->set_rank(11);
    reply.mutable_self_score()->set_score(120);
    peer->Send(reply);
    ASSERT_TRUE(RunUntil([&] { return screen->Rows() != nullptr; })) << Dump();
    ASSERT_EQ(screen->Rows()->size(), 2u);
    EXPECT_EQ((*screen->Rows())[1].userId, Context().UserInfoManager().MyId());
    EXPECT_EQ(screen->MyRowIndex(), 1);

    // Back, then the navigation button: the same boards, the cached top at once.
    const std::size_t depth = navigation.ContentStack().size();
    ASSERT_TRUE(navigation.NavigateBack().IsRunning());
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == depth - 1; })) << Dump();
    Engine::GameObject* buttonObject = Engine::GameObject::Create("LeaderboardButton");
    buttonObject->AddComponent<Engine::Button>();
    buttonObject->AddComponent<Varko::Leaderboard::NavigateToLeaderboard>()->Trigger();
    screen = ScreenOnTop();
    ASSERT_NE(screen, nullptr) << Dump();
    EXPECT_EQ(screen->Tabs().size(), 2u);
    Frame();
    ASSERT_NE(screen->Rows(), nullptr);
    EXPECT_EQ(TopRequests().size(), 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
