// The composed client against a game server that takes the handshake or reconnect block and then
// closes or stays silent: each ends in the reconnect pop-up, a closed socket at once and a silent
// server within the 5 s reply deadline, never in a wait without end.

#include "tests/game/GameTestFixture.h"

namespace VarkoTest {
namespace {

using BlockReply = BrisenKovald::Network::Loopback::LoopbackPeer::BlockReply;

struct LinkFaultCase {
    const char* name;
    bool reconnect;  ///< the fault hits a reconnect of a started game, else the first handshake
    BlockReply reply;
};

class GameLinkFaultTest : public GameTest, public ::testing::WithParamInterface<LinkFaultCase> {};

TEST_P(GameLinkFaultTest, EndsInTheReconnectPopUpWithinTheDeadline) {
    const LinkFaultCase& c = GetParam();
    if (c.reconnect) {
        StartGame();
        ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
        peer->reconnectReply = c.reply;
        peer->DropNow();
        ASSERT_TRUE(RunUntil([&] { return peer->reconnects == 1; }, 0.001)) << Dump();
    } else {
        peer->handshakeReply = c.reply;
        StartGame();
        ASSERT_TRUE(RunUntil([&] { return peer->handshakes == 1; }, 0.001)) << Dump();
    }
    const double blockAt = clock->MonotonicSeconds();
    // Frames of 50 ms: the deadline is counted on the game's clock, not in real time.
    ASSERT_TRUE(RunUntil([&] { return HasObject("PopUpConnect"); }, 0.05)) << Dump();
    const double waited = clock->MonotonicSeconds() - blockAt;
    // The client starts its deadline when it sees the block gone out, a frame or two before the
    // peer reads it: hence the margin below 5 s.
    if (c.reply == BlockReply::Silent) {
        EXPECT_GE(waited, 4.9);
    }
    EXPECT_LE(waited, 5.5);
    EXPECT_TRUE(Logged("[GameDirector] [OnServerEvent] Connection error: NetworkError")) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

INSTANTIATE_TEST_SUITE_P(
    GameDirector, GameLinkFaultTest,
    ::testing::Values(LinkFaultCase{"HandshakeClosed", false, BlockReply::Close},
                      LinkFaultCase{"HandshakeSilent", false, BlockReply::Silent},
                      LinkFaultCase{"ReconnectClosed", true, BlockReply::Close},
                      LinkFaultCase{"ReconnectSilent", true, BlockReply::Silent}),
    [](const ::testing::TestParamInfo<LinkFaultCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace VarkoTest
