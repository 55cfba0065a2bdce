// Memory across restarts: every restart tears the session down and starts it again (a new log-in
// and initial items); what one session made must go with it, so the heap in use stays flat.
// Its own executable: fifty composed starts take longer than the other tests of the folder.

#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/game/GameTestFixture.h"
#include "core/diagnostics/LogBuffer.h"
#include "popups/windows/WindowBaseView.h"

namespace VarkoTest {
namespace {

class RestartMemoryTest : public GameTest {
protected:
    /// Bytes handed out by the allocator and not yet freed (not the resident size, which the
    /// allocator's caching and fragmentation blur).
    static std::int64_t HeapInUse() {
        const struct mallinfo2 info = mallinfo2();
        return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
    }

    /// Drops what the test itself keeps of each session (the log entries, the peers' records of
    /// messages, calls and sessions, the analytics stand-in's events) and the client's log history, which is bounded by its own limits (a
    /// million characters and more) and lives for the process by design.
    void ForgetTestRecords() {
        Varko::Core::LogBuffer drained(1, 1);
        Context().LogBuffer().Move(drained);
        log.entries.clear();
        peer->received.clear();
        peer->receivedIds.clear();
        peer->ForgetOldSessions();
        web.ClearCalls();
        Platform::EngineAnalytics::Reset();  // the stand-in's record of sent events (bounded)
        answered = 0;
        logIns.clear();
    }

    /// A restart as the player meets it: the game server goes away (the reconnect is refused),
    /// the reconnect pop-up opens, and its button starts the game over (a new log-in and initial
    /// items).
    bool Restart() {
        const std::size_t teardowns = CountLogged("[GameContext] [Restart] tearing down");
        peer->reconnectReply = BrisenKovald::Network::Loopback::LoopbackPeer::BlockReply::Close;
        peer->DropNow();
        if (!RunUntil([&] { return HasObject("PopUpConnect"); }, 0.05)) return false;
        Varko::Core::DialogWindowView* dialog = nullptr;
        for (auto* root : Engine::SceneManager::RootObjects()) {
            if (root->Name().starts_with("PopUpConnect")) dialog = root->GetComponent<Varko::Core::DialogWindowView>();
        }
        if (dialog == nullptr) return false;
        dialog->OnButtonClickedAndHide(Varko::Core::DialogCompleteState::OK);
        return RunUntil([&] { return CountLogged("[GameContext] [Restart] tearing down") > teardowns && Started(); }, 0.05);
    }
};

TEST_F(RestartMemoryTest, FiftyRestartsKeepTheHeapInUseWithinOneMebibyteOfTheFirst) {
    constexpr int kRestarts = 50;
    constexpr std::int64_t kBound = 1 << 20;
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    ASSERT_TRUE(Restart()) << Dump();
    ForgetTestRecords();
    malloc_trim(0);
    const std::int64_t first = HeapInUse();
    std::vector<std::int64_t> growth;
    for (int i = 1; i < kRestarts; ++i) {
        ASSERT_TRUE(Restart()) << "restart " << i << Dump();
        ForgetTestRecords();
        growth.push_back(HeapInUse() - first);
        if (std::getenv("VARKO_RESTART_TRACE") != nullptr) {
            std::printf("restart %d: heap +%lld, objects %zu, entities %zu\n", i, static_cast<long long>(growth.back()),
                        Engine::SceneManager::ObjectCount(), world->EntityCount());
        }
    }
    std::printf("heap in use after the first restart: %lld bytes; growth after restarts 2, 10, 25, 50: %lld, %lld, %lld, %lld\n",
                static_cast<long long>(first), static_cast<long long>(growth[0]), static_cast<long long>(growth[8]),
                static_cast<long long>(growth[23]), static_cast<long long>(growth.back()));
    EXPECT_LT(growth.back(), kBound) << "per restart about " << growth.back() / (kRestarts - 1) << " bytes";
    // Caches fill during the first restarts; after that a restart keeps nothing: a few kilobytes
    // per restart over the last 25 would already pass this.
    EXPECT_LT(growth.back() - growth[23], 128 << 10);
}

}  // namespace
}  // namespace VarkoTest
