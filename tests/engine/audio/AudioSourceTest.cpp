#include <gtest/gtest.h>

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
    AudioSource* MakeSource(float clipSeconds) {
        auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(AudioClip::Create("Click", clipSeconds));
        return source;
    }
};

TEST_F(AudioSourceTest, ClipPlayedOnceFinishesAfterItsLength) {
    AudioSource* source = MakeSource(1.0F);
    Step(0.25);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Step(0.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.5F);
    Step(0.5);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0F);
}

TEST_F(AudioSourceTest, LoopedClipPlaysOnAndWrapsItsPosition) {
    AudioSource* source = MakeSource(1.0F);
    source->SetLoop(true);
    source->Play();
    Step(0.75, 3);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.25F, 1e-5);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, IgnoresGameSpeedAndKeepsPositionWhilePaused) {
    AudioSource* source = MakeSource(2.0F);
    Engine::Time::SetTimeScale(0);
    source->Play();
    Step(0.5);
    EXPECT_FLOAT_EQ(source->Time(), 0.5F);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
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
    EXPECT_EQ(source->Volume(), 1.0F);
}

TEST(AudioMixer, ExposedFloatsOnly) {
    auto mixer = Engine::AudioMixer::Create("Sfx");
    mixer->ExposeParameter("Volume", 0);
    float value = 5;
    EXPECT_FALSE(mixer->SetFloat("Pitch", 1));
    EXPECT_FALSE(mixer->GetFloat("Pitch", value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(mixer->SetFloat("Volume", -80));
    ASSERT_TRUE(mixer->GetFloat("Volume", value));
    EXPECT_EQ(value, -80);
    EXPECT_TRUE(mixer->ClearFloat("Volume"));
    mixer->GetFloat("Volume", value);
    EXPECT_EQ(value, 0);
    auto group = Engine::AudioMixerGroup::Create(mixer, "Master");
    EXPECT_EQ(group->Mixer(), mixer);
}

}  // namespace
