/*
 * Checks the shared effect hub through which widgets hold back the bars, ask counters to animate
 * and announce bonus changes, and a delayed particle start. Blocks are counted, so several holders
 * can overlap, and listeners hear only the first block and the last release.
 */
#include <gtest/gtest.h>

#include <vector>

#include "widgets/effects/EffectSystem.h"
#include "widgets/effects/ParticleSystemExtensions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace {

using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemType;
using Varko::Effects::EffectSystem;

// Notes block and unblock events in the order they come, so a test can compare the whole sequence.
// The handlers keep this object's address, so it must stay in place while the effects raise
// events.
struct Recorder {
    explicit Recorder(EffectSystem& effects) {
        effects.evBarBlock().Subscribe([this] { calls.push_back("block"); });
        effects.evBarUnblock().Subscribe([this] { calls.push_back("unblock"); });
    }
    std::vector<std::string> calls;
};

class EffectSystemTest : public VarkoTest::WidgetTest {};

TEST_F(EffectSystemTest, NestedBlocksRaiseOneBlockAndOneUnblock) {
    Recorder recorder(effects);
    effects.BlockBars();
    effects.BlockBars();
    EXPECT_TRUE(effects.BarUpdateBlocked());
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"block"});
    // Two blocks less one release leave a count of 1: the bars stay blocked and listeners hear
    // nothing.
    effects.UnblockBars();
    EXPECT_TRUE(effects.BarUpdateBlocked());
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"block"});
    effects.UnblockBars();
    EXPECT_FALSE(effects.BarUpdateBlocked());
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"block", "unblock"}));
}

TEST_F(EffectSystemTest, ReleaseWithoutBlockIsLoggedAndNeverGoesNegative) {
    Recorder recorder(effects);
    effects.UnblockBars();
    EXPECT_EQ(effects.BarBlockCounter(), 0);
    // The bars go on copying the player's totals: no holder blocks them.
    EXPECT_FALSE(effects.BarUpdateBlocked());
    // The stray release is reported as one error and leaves the count at 0.
    ASSERT_EQ(log.OfType(Engine::LogType::Error).size(), 1u);
    EXPECT_EQ(log.OfType(Engine::LogType::Error)[0].message,
              "[EffectsSystem UnblockBars] Strange thing. barBlockCounter less than 0");
    // The stray release must not swallow the next holder's block.
    effects.BlockBars();
    EXPECT_TRUE(effects.BarUpdateBlocked());
    effects.UnblockBars();
    EXPECT_EQ(effects.BarBlockCounter(), 0);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"block", "unblock"}));
}

TEST_F(EffectSystemTest, CounterAndBonusRequestsReachListenersAndAreLogged) {
    effects.AnimateCounter(ItemType::coins, 500, -1);  // no listener: logged only
    std::vector<std::tuple<ItemType, std::int64_t, float>> counters;
    std::vector<BonusType> bonuses;
    effects.evSetCounter().Subscribe([&](ItemType type, std::int64_t added, float time) { counters.emplace_back(type, added, time); });
    effects.evSyncBonus().Subscribe([&](BonusType type) { bonuses.push_back(type); });
    effects.AnimateCounter(ItemType::energy, -3, 0.5F);
    effects.SyncBonus(BonusType::Premium);
    ASSERT_EQ(counters.size(), 1u);
    // The amount is a change, not a total, and a negative one such as -3 arrives unaltered.
    EXPECT_EQ(counters[0], std::make_tuple(ItemType::energy, std::int64_t{-3}, 0.5F));
    EXPECT_EQ(bonuses, std::vector<BonusType>{BonusType::Premium});
    bool sawCoins = false;
    // Searching backwards from position 0 is a starts-with test; whatever the message says after
    // the amount is left open.
    for (const auto& entry : log.entries) sawCoins |= entry.message.rfind("[EffectSystem AnimateCounter] coins. added500.", 0) == 0;
    EXPECT_TRUE(sawCoins);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(EffectSystemTest, ParticleFireWithoutDelayPlaysAtOnceAndWithDelayLater) {
    auto* object = Engine::GameObject::Create("Sparks");
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    // Stopped first, so that playing afterwards can only come from Fire.
    particles->Stop();
    auto* fire = object->AddComponent<Varko::Effects::ParticleSystemExtensions>();
    fire->Fire();
    EXPECT_TRUE(particles->IsPlaying());
    particles->Stop();
    fire->fireDelayInSec = 0.5F;
    fire->Fire();
    EXPECT_FALSE(particles->IsPlaying());
    // 0.3 s is short of the 0.5 s delay; the next step makes 0.6 s and passes it.
    Step(0.3);
    EXPECT_FALSE(particles->IsPlaying());
    Step(0.3);
    EXPECT_TRUE(particles->IsPlaying());
}

}  // namespace
