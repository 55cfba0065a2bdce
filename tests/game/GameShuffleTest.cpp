// The shuffle duel in the composed client: a duel met at log-in opens its screen by itself once
// play begins, the screen reads the context's duel and counts itself among the minigames.

#include <gtest/gtest.h>

#include "core/counters/CounterID.h"
#include "core/counters/Counters.h"
#include "engine/scene/GameObject.h"
#include "hud/navigation/NavigationManager.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/shuffle/view/ShuffleScreen.h"
#include "tests/game/GameTestFixture.h"
#include "tests/minigames/shuffle/ShuffleDescriptor.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;

TEST_F(GameTest, ADuelRunningAtLogInOpensItsScreen) {
    descriptors = Descriptors({DuelDescriptor()});
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
        auto& duel = Record(list, 41, ItemType::shuffle);
        duel.set_state(static_cast<std::int32_t>(BrisenKovald::Enums::ItemStates::ShuffleFSM_matching));
        NamedInt(duel, "StockedChips1", 12);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    EXPECT_TRUE(Context().Shuffle().WaitingMatch());
    const auto screenOnTop = [this]() -> Varko::Shuffle::View::ShuffleScreen* {
        const auto& stack = Context().NavigationManager().ContentStack();
        if (stack.empty() || stack.back().contentObject.Get() == nullptr) return nullptr;
        return stack.back().contentObject.Get()->GetComponent<Varko::Shuffle::View::ShuffleScreen>();
    };
    ASSERT_TRUE(RunUntil([&] { return screenOnTop() != nullptr && !Context().NavigationManager().NavigationGuard(); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return screenOnTop()->PlayedState() == "Matching"; })) << Dump();
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumPendingMinigames), 0);
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumActiveMinigames), 1);
    EXPECT_FALSE(Logged("Unexpected ItemClass"));
}

}  // namespace
}  // namespace VarkoTest
