/*
 * Checks the reels from the index arithmetic of one drum up to a whole machine and its spin
 * button. The fixture builds a screen with a machine from the templates, without a manager behind
 * it. A test sets a strip, starts a rotation towards stop indices and moves time by hand until the
 * reels stand: Drum::Step advances a single drum, the fixture's Step runs frames for the whole
 * machine. Tests of random draws fix the seed first, so their counts repeat from run to run.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/counters/Counters.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "slot/reels/BanditConfig.h"
#include "slot/reels/BanditSymbols.h"
#include "slot/reels/Drum.h"
#include "slot/reels/ReelTemplates.h"
#include "slot/reels/RollButton.h"
#include "slot/reels/SlotMachine.h"
#include "tests/support/EngineTestFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::BanditSlot;
using Varko::Bandit::BanditConfig;
using Varko::Bandit::BanditSymbols;
using Varko::Bandit::Drum;
using Varko::Bandit::SlotMachine;
using Varko::Bandit::SlotMachineScenario;

// Supplies just the counters and answers null for the other services. The spin button depends on
// the counters, since it refuses a press while a minigame is pending.
struct ReelContext final : Varko::Framework::IViewContext {
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return &counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Core::Counters counters;
};

std::vector<Engine::SpritePtr> Sprites(int count) {
    std::vector<Engine::SpritePtr> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back(Engine::Sprite::Create("s" + std::to_string(i), 10, 10));
    return sprites;
}

class ReelsTest : public EngineTest {
protected:
    ReelsTest() {
        // The context is static and points to a member of this fixture. It is set before the
        // machine's components exist and cleared in the destructor, or it would dangle once that
        // member is gone.
        Varko::Framework::GameBehaviour::SetContext(&context);
        screen = Engine::GameObject::Create("Screen");
        machine = Varko::Bandit::ReelTemplates::AddMachine(*screen).machine;
    }
    ~ReelsTest() override {
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Engine::SceneManager::ClearScenes();
    }

    [[nodiscard]] Drum& FirstDrum() const { return *machine->drums[0].Get(); }
    [[nodiscard]] std::size_t CountLogged(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& entry : log.entries) count += entry.message.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    ReelContext context;
    Engine::GameObject* screen = nullptr;
    SlotMachine* machine = nullptr;
};

TEST_F(ReelsTest, ARotationAddsWholeTurnsFromTheTurnTheReelStandsIn) {
    Drum& drum = FirstDrum();
    drum.Init(100, Sprites(12));
    EXPECT_EQ(drum.Slots().size(), 25U) << "2n + 1 cells";
    drum.SetToIndex(5);
    int completed = 0, stopped = 0;
    // The curve ends at 3.4 turns, of which 3 whole ones count, so the reel moves by 3 x 12 = 36.
    // From 5 that reaches 41, whose turn begins at 36, and stop 2 of that turn is 38. The index
    // keeps its turns afterwards: PrevIndex is 38, not 2.
    drum.RotateToIndex(Engine::AnimationCurve::Linear({{0, 0}, {1, 3.4F}}), 2, [&] { ++completed; }, [&] { ++stopped; });
    EXPECT_FLOAT_EQ(drum.ScenarionRotateAmount(), 36);
    EXPECT_FLOAT_EQ(drum.RealRotationIndex(), 38) << "floor(41 / 12) x 12 + 2";
    // The curve lasts one second, or 20 steps; the limit of 40 ends the loop even if the drum
    // never stops.
    for (int i = 0; i < 40 && drum.IsRotating(); ++i) drum.Step(0.05F);
    EXPECT_FALSE(drum.IsRotating());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(drum.PrevIndex(), 38);
    EXPECT_NE(drum.mesh.Get()->GetFloat(Drum::OffsetShaderParamId), 0.0F) << "the blur follows the movement";
}

// A position is taken modulo the strip and moved on by one strip when it lies within 1.5 cells of
// the start, so that there are cells to show on both sides. Thus 5 stays 5, 13 becomes 1 and then
// 13, and 24 becomes 0 and then 12.
TEST_F(ReelsTest, AWindowPositionKeepsCellsAboveAndBelow) {
    Drum& drum = FirstDrum();
    drum.Init(100, Sprites(12));  // the window is 300 high: 1.5 cells each side
    EXPECT_FLOAT_EQ(drum.Ypos(5), -500);
    EXPECT_FLOAT_EQ(drum.Ypos(13), -(1 + 12) * 100.0F) << "below half a window the strip's next copy shows";
    EXPECT_FLOAT_EQ(drum.Ypos(24), -1200);
}

TEST_F(ReelsTest, ALongerStripArrivingMidSpinIsPaintedAndAimedAgain) {
    Drum& drum = FirstDrum();
    drum.Init(100, Sprites(12));
    drum.RotateToIndex(Engine::AnimationCurve::Linear({{0, 0}, {1, 3}}), 4, nullptr, nullptr);
    // The new sprites are held back at first and painted on a later step. The target is then
    // computed from the new length: 3 turns of 14 plus stop 4 is 46, where the old strip gave 3 x
    // 12 + 4 = 40.
    drum.UpdateOnSpin(Sprites(14));
    drum.Step(0.2F);  // progress 0.6: not yet
    EXPECT_EQ(drum.Slots().size(), 25U);
    drum.Step(0.2F);  // progress 1.2: repainted
    EXPECT_EQ(drum.Slots().size(), 29U);
    EXPECT_FLOAT_EQ(drum.RealRotationIndex(), 42 + 4);
    EXPECT_FALSE(drum.HasNewSprites());
}

TEST_F(ReelsTest, ACurveBelowOneTurnCountsAsOneAndADrumWithoutCellsEndsAtOnce) {
    Drum& drum = FirstDrum();
    drum.Init(100, Sprites(6));
    int completed = 0;
    drum.RotateToIndex(Engine::AnimationCurve::Linear({{0, 0}, {0.5F, 0.4F}}), 1, [&] { ++completed; }, nullptr);
    EXPECT_FLOAT_EQ(drum.ScenarionRotateAmount(), 6);
    // This call replaces the rotation started above, whose callback then never runs. That is why
    // `completed` ends at 1 and not 2.
    drum.RotateToIndex(Engine::AnimationCurve::Linear({{0, 0}, {0.5F, 0.4F}}), 1, [&] { ++completed; }, nullptr);
    for (int i = 0; i < 20; ++i) drum.Step(0.05F);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(CountLogged("below one turn"), 1U) << "logged once";

    Drum& empty = *machine->drums[1].Get();
    empty.Init(100, {});
    // With no cells there is nothing to turn, so the callback runs inside this call and no Step is
    // needed.
    empty.RotateToIndex(Engine::AnimationCurve::Linear({{0, 0}, {1, 3}}), 0, [&] { ++completed; }, nullptr);
    EXPECT_EQ(completed, 2);
}

TEST_F(ReelsTest, StopPositionsAreDrawnAmongTheSymbolsPlaces) {
    std::vector<BanditSlot> strip(12, BanditSlot::Bag);
    // Coins stand at 2 and 9, and each should come up in about half of the draws. Over 10,000
    // draws the standard deviation is 50, so a margin of 250 allows for scatter and still shows a
    // clear bias.
    strip[2] = strip[9] = BanditSlot::Coin;
    Engine::Random::InitState(7);
    int atTwo = 0;
    for (int i = 0; i < 10'000; ++i) {
        const auto stops = BanditSymbols::GetStopIndices({BanditSlot::Coin}, strip, 1);
        ASSERT_TRUE(stops.indices[0] == 2 || stops.indices[0] == 9);
        atTwo += stops.indices[0] == 2 ? 1 : 0;
    }
    EXPECT_NEAR(atTwo, 5000, 250);

    const auto three = BanditSymbols::GetStopIndices({BanditSlot::Coin, BanditSlot::Coin, BanditSlot::Coin}, strip, 3);
    EXPECT_EQ(three.winSlotType, BanditSlot::Coin);
    const auto mixed = BanditSymbols::GetStopIndices({BanditSlot::Coin, BanditSlot::Coin, BanditSlot::Bag}, strip, 3);
    EXPECT_EQ(static_cast<int>(mixed.winSlotType), 0);
    // Two types are given for three reels, and the first is not on the strip. The result still
    // holds one index per reel, with 0 for the symbol that was not found.
    const auto missing = BanditSymbols::GetStopIndices({BanditSlot::Jackpot, BanditSlot::Coin}, strip, 3);
    EXPECT_EQ(missing.indices[0], 0);
    EXPECT_EQ(missing.indices.size(), 3U) << "the third reel wants a coin";
    EXPECT_TRUE(CountLogged("[Bandit][GetStopIndices] cant find such slot Jackpot") == 1);
    EXPECT_TRUE(CountLogged("[Bandit][GetStopIndices] types.Length !=  banditConfig.drumsCount") >= 1);
}

TEST_F(ReelsTest, ScenariosAreDrawnByWeight) {
    BanditConfig config;
    EXPECT_EQ(config.getRandom(), nullptr);
    // The weights add up to 4, so the third scenario, with 2, should take half of the draws.
    // getRandom returns a pointer into `scenarios`, which is why it can be compared with an
    // element's address.
    for (const float weight : {1.0F, 1.0F, 2.0F}) config.scenarios.push_back({{}, weight});
    Engine::Random::InitState(11);
    int third = 0;
    for (int i = 0; i < 10'000; ++i) third += config.getRandom() == &config.scenarios[2] ? 1 : 0;
    EXPECT_NEAR(third, 5000, 250);
    EXPECT_EQ(config.GetFastScenario(), nullptr) << "fewer than seven";
    EXPECT_EQ(CountLogged("[BanditConfig] [GetFastScenario] Fewer than seven scenarios"), 1U);
}

TEST_F(ReelsTest, SymbolSpritesComeFromTheLastListThatHasOne) {
    const auto base = Engine::Sprite::Create("base", 1, 1);
    const auto own = Engine::Sprite::Create("own", 1, 1);
    const std::vector<Varko::Bandit::BanditSlotSprite> baseList{{BanditSlot::Coin, base}, {BanditSlot::Bag, base}};
    const std::vector<Varko::Bandit::BanditSlotSprite> ownList{{BanditSlot::Coin, own}, {BanditSlot::Bag, nullptr}};
    // The order matters: a later list overrides an earlier one, but just for symbols whose sprite
    // is set there.
    const BanditSymbols::SpriteCollections lists{&baseList, &ownList};
    EXPECT_EQ(BanditSymbols::GetSlotSprite(BanditSlot::Coin, lists), own);
    EXPECT_EQ(BanditSymbols::GetSlotSprite(BanditSlot::Bag, lists), base) << "an unset sprite falls through";
    EXPECT_EQ(BanditSymbols::GetSlotSprite(BanditSlot::Raid, lists), nullptr);
    EXPECT_EQ(BanditSymbols::GetBarrelSprites({BanditSlot::Bag, BanditSlot::Coin}, lists), (std::vector<Engine::SpritePtr>{base, own}));
}

TEST_F(ReelsTest, AllReelsStopBeforeTheSpinCompletes) {
    const std::vector<BanditSlot> strip{BanditSlot::Coin, BanditSlot::Bag, BanditSlot::Attack, BanditSlot::Energy};
    machine->CreateDrums(strip, Sprites(4));
    SlotMachineScenario scenario;
    // The reels take 0.5, 1 and 1.5 seconds for two turns each. After two frames of 0.6 the third
    // still moves, and two more of 0.5 pass its end. Two turns of four cells plus stops 1, 2 and 3
    // give 9, 10 and 11.
    for (int i = 0; i < 3; ++i) scenario.curves.push_back(Engine::AnimationCurve::Linear({{0, 0}, {0.5F + 0.5F * i, 2}}));
    machine->SpinDrums({1, 2, 3}, &scenario);
    EXPECT_FALSE(machine->SpinCompleted());
    Step(0.6, 2);
    EXPECT_FALSE(machine->SpinCompleted()) << "the last reel still turns";
    Step(0.5, 2);
    EXPECT_TRUE(machine->SpinCompleted());
    EXPECT_EQ(machine->GetCurrentIndices(), (std::vector<int>{9, 10, 11}));

    machine->SpinDrums({1, 2, 3}, nullptr);
    EXPECT_TRUE(machine->SpinCompleted()) << "no scenario: the spin completes at once";
    machine->SpinDrum(5, 0, &scenario);
    EXPECT_EQ(CountLogged("[SlotMachine] [SpinDrum] No reel 5"), 1U);
}

TEST_F(ReelsTest, AMissingExtraSymbolGetsAnEmptyCellAppendedAndFilledLater) {
    const std::vector<BanditSlot> strip{BanditSlot::Coin, BanditSlot::Bag, BanditSlot::Attack};
    machine->CreateDrums(strip, Sprites(3));
    SlotMachineScenario fast;
    fast.curves.push_back(Engine::AnimationCurve::Linear({{0, 0}, {0.5F, 2}}));
    const auto diamond = Engine::Sprite::Create("diamond", 1, 1);
    // The strip has no diamond, so the reel grows from 3 cells to 4 and stops on the new one, at
    // index 3. After eight frames of 0.1 the half-second curve is over; by 1.2 seconds the cells
    // all have a sprite.
    machine->AnimateDrumsToEmpty(BanditSlot::Diamond, diamond, &fast, 0, 1.0F);
    Step(0.1, 8);
    Drum& drum = FirstDrum();
    EXPECT_FALSE(drum.IsRotating());
    EXPECT_EQ(drum.CountSlots(), 4) << "an empty cell appended";
    EXPECT_EQ(drum.PrevIndex() % 4, 3) << "the reel stands on the appended cell";
    Step(0.2, 2);
    for (const auto& cell : drum.Slots()) EXPECT_NE(cell.Get()->GetSprite(), nullptr) << "the empty cells got the symbol";
    EXPECT_TRUE(drum.HasNewSprites()) << "the next rotation repaints the full strip";
}

TEST_F(ReelsTest, TheSpinButtonPressesHoldsAndWaitsForMinigames) {
    auto* roll = screen->Find("ButtonRoll")->GetComponent<Varko::Bandit::RollButton>();
    roll->delayLongClick = 0.5F;
    int fast = 0, held = 0;
    roll->fastClick.Subscribe([&] { ++fast; });
    roll->longClick.Subscribe([&] { ++held; });
    // The press raises fastClick at once, without waiting for a release. With a delay of 0.5
    // seconds longClick has not fired after 0.4, and by 1.0 it has fired in more than one frame.
    roll->OnDown();
    EXPECT_EQ(fast, 1);
    Step(0.2, 2);
    EXPECT_EQ(held, 0);
    Step(0.2, 3);
    EXPECT_GE(held, 2) << "every frame past the delay";
    // Switching this on silences longClick although the button was never released.
    roll->SetLongSwitchedOn();
    const int afterSwitch = held;
    Step(0.2, 2);
    EXPECT_EQ(held, afterSwitch);
    roll->SetLongSwitchedOff();

    context.counters.Increment(Varko::Core::CounterID::NumPendingMinigames, 1);
    roll->OnDown();
    EXPECT_EQ(fast, 1) << "refused while a minigame is pending";
    roll->SetLongSwitchedOn();
    roll->OnDown();
    EXPECT_EQ(fast, 2) << "auto-spin goes on";
}

}  // namespace
}  // namespace VarkoTest
