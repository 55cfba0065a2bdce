// The team competition in the composed client: the log-in's competition item reaches the manager
// the game context built, its timer and the navigation's top-list target.

#include <gtest/gtest.h>

#include "challenges/competition/CompetitionManager.h"
#include "challenges/competition/CompetitionScore.h"
#include "core/timers/TimerId.h"
#include "core/timers/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "hud/navigation/NavigationManager.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;

TEST_F(GameTest, TheCompetitionOfTheLogInReachesTheManagerAndWithoutAChallengeStaysHidden) {
    descriptors = Descriptors({TypeDescriptor(ItemType::competition, ItemClass::competition),
                               TypeDescriptor(ItemType::competitionCup, ItemClass::competitionCup)});
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
        auto& record = Record(list, 21, ItemType::competition);
        record.set_num1(12);
        NamedInt(record, "team", 1);
        NamedLong(record, "nextTime", 1'900'000'000'000);
        NamedLong(record, "t0", 40);
        NamedLong(record, "t1", 30);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();

    auto& competition = Context().CompetitionManager();
    EXPECT_TRUE(Logged("[CompetitionManager] OnCreateCompetition"));
    EXPECT_FALSE(Logged("Unexpected ItemClass"));
    EXPECT_EQ(competition.MyTeamId(), 1);
    ASSERT_NE(competition.ScoreOrNull(), nullptr);
    EXPECT_EQ(competition.ScoreOrNull()->Scores(), (std::vector<std::int64_t>{40, 30}));
    EXPECT_TRUE(Context().Timers().Contains(Varko::Core::ToString(Varko::Core::TimerId::Competition)));

    // No challenges module yet: a challenge competition is never shown, and the navigation's
    // top-list target (which reads the manager the context built) refuses it without a pop-up.
    EXPECT_FALSE(competition.IsActive());
    EXPECT_FALSE(static_cast<bool>(Context().NavigationManager().NavigateToCompetitionTop()));
    // The HUD's team badge stays hidden and lets a tap pass.
    Engine::GameObject* badge = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (badge = OnTop("HUD/Competition/TeamBadge")) != nullptr; })) << Dump();
    Frame();
    EXPECT_FALSE(badge->GetComponent<Engine::Button>()->Click());
    EXPECT_FALSE(Engine::CanvasGroup::AllowsRaycasts(*badge));
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(*badge), 0.0F);
}

}  // namespace
}  // namespace VarkoTest
