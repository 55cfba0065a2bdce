/*
 * Checks where an audio source stands and whether it plays as engine time is stepped, and how a
 * mixer treats its named parameters. The fixture hands out a source with a clip of a chosen length
 * and play-on-awake off, so a test decides when playback begins. Expected positions are worked out
 * by hand from the stepped seconds, wrapped at the clip length for loops. The mixer test steps no
 * time and therefore needs no fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::GameObject;

class AudioSourceTest : public VarkoTest::EngineTest {
protected:
    // Play-on-awake is turned off before the clip is attached, so sound starts only through a
    // later call or after a test turns the setting back on.
    AudioSource* MakeSource(float clipSeconds) {
        auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(AudioClip::Create("Click", clipSeconds));
        return source;
    }
};

TEST_F(AudioSourceTest, ClipPlayedOnceFinishesAfterItsLength) {
    AudioSource* source = MakeSource(1.0F);
    // Time before Play does not count: after the next step the position is 0.5, not 0.75.
    Step(0.25);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Step(0.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.5F);
    Step(0.5);
    EXPECT_FALSE(source->IsPlaying());
    // Reaching the end rewinds: the position is 0 again, not left at the clip's length.
    EXPECT_EQ(source->Time(), 0.0F);
}

TEST_F(AudioSourceTest, LoopedClipPlaysOnAndWrapsItsPosition) {
    AudioSource* source = MakeSource(1.0F);
    source->SetLoop(true);
    source->Play();
    // Three steps of 0.75 make 2.25 seconds: two whole loops and 0.25 into the third.
    Step(0.75, 3);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.25F, 1e-5);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

// A looping clip rests off the update stage, its position worked out from the time: read before its
// update, after it and between frames it is where per-frame steps would have put it, and every
// change (a pause, a new position, the loop turned off) starts from there.
TEST_F(AudioSourceTest, ARestingLoopReadsAsOneSteppedEveryFrame) {
    AudioSource* source = MakeSource(1.0F);
    source->SetLoop(true);
    source->Play();
    // Never wrapped itself; each check takes it modulo the one-second clip.
    double played = 0;  // what per-frame steps add up to
    std::vector<double> beforeItsUpdate;
    const auto early = player->AddStageCallback(Engine::FrameStage::EarlyUpdate, [&] { beforeItsUpdate.push_back(source->Time()); });
    Step(0.3);  // started between frames: this frame plays
    played = 0.3;
    // The sums run 0.6, 0.85, 1.25, 1.35, 1.7. In the third round the early callback still reads
    // 0.85 while the source afterwards reads 0.25, so the wrap is seen from both sides.
    for (const double dt : {0.3, 0.25, 0.4, 0.1, 0.35}) {
        const double last = played;
        Step(dt);
        played += dt;
        EXPECT_TRUE(source->UpdatesPaused());
        EXPECT_NEAR(beforeItsUpdate.back(), std::fmod(last, 1.0), 1e-5) << "before its update: the last frame's";
        EXPECT_NEAR(source->Time(), std::fmod(played, 1.0), 1e-5);
    }
    // The callback writes to a local vector, so it is removed before the rest of the test and
    // before that vector goes away.
    player->RemoveStageCallback(early);
    source->Pause();
    Step(0.5);
    EXPECT_NEAR(source->Time(), std::fmod(played, 1.0), 1e-5) << "paused where it was";
    source->UnPause();
    // The half second spent paused is left out: 1.7 plus 0.2 is 1.9, which reads as 0.9.
    Step(0.2);
    played += 0.2;
    EXPECT_NEAR(source->Time(), std::fmod(played, 1.0), 1e-5);
    source->SetTime(0.5F);
    Step(0.25);
    EXPECT_NEAR(source->Time(), 0.75, 1e-5);
    // From 0.75 the next step reaches 0.95, still inside the clip; the one after passes 1.0 and
    // ends it.
    source->SetLoop(false);
    Step(0.2);
    EXPECT_TRUE(source->IsPlaying());
    Step(0.1);
    EXPECT_FALSE(source->IsPlaying()) << "the end of a clip no longer looped";
}

TEST_F(AudioSourceTest, IgnoresGameSpeedAndKeepsPositionWhilePaused) {
    AudioSource* source = MakeSource(2.0F);
    // With game time frozen the position still advances, so playback has to follow unscaled time.
    Engine::Time::SetTimeScale(0);
    source->Play();
    Step(0.5);
    EXPECT_FLOAT_EQ(source->Time(), 0.5F);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // None of these five seconds count: 0.5 before the pause and 0.5 after it give 1.0.
    Step(5.0);
    source->UnPause();
    Step(0.5);
    EXPECT_FLOAT_EQ(source->Time(), 1.0F);
}

TEST_F(AudioSourceTest, DelayedPlayCountsTheDelayFirst) {
    AudioSource* source = MakeSource(1.0F);
    source->PlayDelayed(0.5F);
    Step(0.25);
    EXPECT_EQ(source->Time(), 0.0F);
    // 0.75 seconds since the call, less the 0.5 delay, leave 0.25 played; the part of the step
    // beyond the delay is not lost.
    Step(0.5);
    EXPECT_FLOAT_EQ(source->Time(), 0.25F);
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeRestartsOnEnable) {
    AudioSource* source = MakeSource(1.0F);
    source->Play();
    source->GetGameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();  // an inactive source does not start
    EXPECT_FALSE(source->IsPlaying());
    source->SetPlayOnAwake(true);
    source->GetGameObject().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    source->SetMute(true);
    EXPECT_EQ(source->AudibleVolume(), 0.0F);
    source->SetVolume(7);
    // Volume is clamped to 1 and reported apart from mute, which only brings the audible volume to
    // 0.
    EXPECT_EQ(source->Volume(), 1.0F);
}

TEST(AudioMixer, ExposedFloatsOnly) {
    auto mixer = Engine::AudioMixer::Create("Sfx");
    mixer->ExposeParameter("Volume", 0);
    // A marker value: a failed GetFloat must leave the caller's variable as it was.
    float value = 5;
    EXPECT_FALSE(mixer->SetFloat("Pitch", 1));
    EXPECT_FALSE(mixer->GetFloat("Pitch", value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(mixer->SetFloat("Volume", -80));
    ASSERT_TRUE(mixer->GetFloat("Volume", value));
    EXPECT_EQ(value, -80);
    EXPECT_TRUE(mixer->ClearFloat("Volume"));
    mixer->GetFloat("Volume", value);
    // Clearing drops the -80 and brings back the value given when the parameter was exposed.
    EXPECT_EQ(value, 0);
    auto group = Engine::AudioMixerGroup::Create(mixer, "Master");
    EXPECT_EQ(group->Mixer(), mixer);
}

}  // namespace
