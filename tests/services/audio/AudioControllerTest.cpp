/*
 * Runs an AudioController through simulated frames and checks how its sfx and music channels pool,
 * fade, mute, delay and stop sounds. The fixture registers one template per channel, each adding
 * an AudioManager routed to a mixer of its own, fills two banks with three events and creates the
 * controller from that config. Tests start sounds by id or by event, move time on with Step, and
 * read the outcome from the returned player, the manager's counts or the mixer's Volume. The
 * expected levels follow from the clip lengths and fade durations set in the fixture, so changing
 * those changes the numbers in the tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/audio/AudioBank.h"
#include "services/audio/AudioConfig.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioPlayer.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Varko::Audio;
using Settings::AudioEvent;

class AudioControllerTest : public VarkoTest::EngineTest {
protected:
    AudioControllerTest() {
        sfxMixer->ExposeParameter("Volume", 0.0f);
        musicMixer->ExposeParameter("Volume", 0.0f);
        // The builder captures this, so the registered template must not outlive the fixture; the
        // destructor clears the templates for that reason.
        config.SfxManager = Engine::Templates::Register("Assets/Varko/Audio/SfxManager", [this](Engine::GameObject& root) {
            root.AddComponent<AudioManager>()->SetMixerGroup(Engine::AudioMixerGroup::Create(sfxMixer, "Sfx"));
        });
        config.MusicManager = Engine::Templates::Register("Assets/Varko/Audio/MusicManager", [this](Engine::GameObject& root) {
            root.AddComponent<AudioManager>()->SetMixerGroup(Engine::AudioMixerGroup::Create(musicMixer, "Music"));
        });
        config.DefaultSfxBank = std::make_shared<Settings::AudioBank>();
        config.DefaultMusicBank = std::make_shared<Settings::AudioBank>();
        // The clip lengths matter to the tests: PushButton runs out within a few steps, while the
        // other two events loop and stay active until something stops them.
        click = AddEvent(*config.DefaultSfxBank, "PushButton", 1.0f);
        loop = AddEvent(*config.DefaultSfxBank, "BanditRotation", 1.0f);
        loop->loop = true;
        // Two seconds for the full range, so each half second of a fade moves the level by 0.25.
        loop->fadeDuration = 2.0f;
        map = AddEvent(*config.DefaultMusicBank, "Map", 60.0f);
        map->loop = true;
        map->single = true;
        map->fadeDuration = 2.0f;
        audio.Create(config);
    }
    ~AudioControllerTest() override { Engine::Templates::Clear(); }

    // The bank's shared pointer owns the event. The raw pointer returned stays valid while the
    // bank holds the row, which lets tests edit an event after the controller was created.
    static AudioEvent* AddEvent(Settings::AudioBank& bank, const char* id, float lengthSeconds) {
        auto event = std::make_shared<AudioEvent>();
        event->id = id;
        event->audioClip = Engine::AudioClip::Create(id, lengthSeconds);
        bank.items.push_back(event);
        return event.get();
    }

    float SfxDecibels() const {
        // Starts at 1, a level that no test expects, so a read that left the value unwritten would
        // show up as a mismatch.
        float db = 1.0f;
        sfxMixer->GetFloat("Volume", db);
        return db;
    }

    std::shared_ptr<Engine::AudioMixer> sfxMixer = Engine::AudioMixer::Create("SfxMixer");
    std::shared_ptr<Engine::AudioMixer> musicMixer = Engine::AudioMixer::Create("MusicMixer");
    Settings::AudioConfig config;
    // Declared after the mixers and the config, so it is destroyed before them.
    AudioController audio{nullptr};
    AudioEvent* click = nullptr;
    AudioEvent* loop = nullptr;
    AudioEvent* map = nullptr;
};

TEST_F(AudioControllerTest, CreatesOneKeptManagerPerChannel) {
    ASSERT_NE(audio.SfxManager(), nullptr);
    ASSERT_NE(audio.MusicManager(), nullptr);
    EXPECT_EQ(audio.SfxManager()->GetGameObject().Name(), "Sfx");
    EXPECT_EQ(audio.MusicManager()->GetGameObject().Name(), "Music");
    EXPECT_TRUE(audio.SfxManager()->GetGameObject().IsKeptAcrossLoads());
    // A value outside the two channels gives a null manager instead of falling back to one of
    // them.
    EXPECT_EQ(audio.GetManager(static_cast<AudioType>(7)), nullptr);
    EXPECT_EQ(audio.Play(AudioType::Sfx, "Unknown"), nullptr);
    EXPECT_EQ(audio.Play(AudioType::Sfx, ""), nullptr);
    EXPECT_EQ(audio.Play(AudioType::Music, "PushButton"), nullptr);  // not in the music bank

    // Kept for its address only; the old manager is not used again once the second Create has run.
    AudioManager* first = audio.SfxManager();
    audio.Create(config);  // a new start-up rebuilds them
    Step();
    EXPECT_NE(audio.SfxManager(), nullptr);
    EXPECT_NE(audio.SfxManager(), first);
}

TEST_F(AudioControllerTest, FinishedSoundReturnsToItsPool) {
    AudioManager& sfx = *audio.SfxManager();
    AudioPlayer* player = audio.Play(AudioType::Sfx, "PushButton");
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Data(), click);
    EXPECT_EQ(player->GetGameObject().Name(), "PushButton");
    EXPECT_EQ(sfx.ActiveCountOf(click->audioClip), 1);

    // Four steps of half a second make two seconds, twice the length of the clip, so the end does
    // not hang on one exact frame.
    Step(0.5, 4);  // the one-second clip ends
    EXPECT_EQ(sfx.ActiveCountOf(click->audioClip), 0);
    EXPECT_EQ(sfx.ActiveCount(), 0u);
    EXPECT_EQ(sfx.PooledCount(), 1u);
    EXPECT_FALSE(player->GetGameObject().ActiveSelf());
    EXPECT_TRUE(player->Disposed());

    // Played by event this time instead of by id. Getting the same pointer back and seeing the
    // pool drop from 1 to 0 shows that the pooled object itself was taken out.
    EXPECT_EQ(audio.Play(AudioType::Sfx, click), player);  // reused, no new object
    EXPECT_EQ(sfx.PooledCount(), 0u);
}

TEST_F(AudioControllerTest, FadesRaiseAndLowerTheLevel) {
    AudioPlayer* player = audio.FadeIn(AudioType::Sfx, "BanditRotation");
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->Source()->Volume(), 0.0f);
    // One second of the two-second fade has passed, hence 0.5.
    Step(0.5, 2);
    EXPECT_NEAR(player->Source()->Volume(), 0.5f, 1e-4);
    EXPECT_EQ(player->GetMode(), AudioPlayer::Mode::FadeIn);
    Step(0.5, 2);
    EXPECT_FLOAT_EQ(player->Source()->Volume(), 1.0f);
    EXPECT_EQ(player->GetMode(), AudioPlayer::Mode::Normal);

    EXPECT_TRUE(audio.FadeOut(AudioType::Sfx, "BanditRotation"));
    // Half a second of the two-second fade-out takes off 0.25, which leaves 0.75.
    Step(0.5, 1);
    EXPECT_NEAR(player->Source()->Volume(), 0.75f, 1e-4);
    EXPECT_TRUE(player->FadeOut(0.0f));  // continues from 0.75 over one second
    EXPECT_EQ(player->FadeDuration(), 1.0f);
    // The duration of 1 that replaced the 0 covers the full range, not just what is left: a
    // quarter second takes off 0.25, from 0.75 to 0.5. The next two quarters bring the level to 0,
    // where the player is stopped and pooled.
    Step(0.25, 1);
    EXPECT_NEAR(player->Source()->Volume(), 0.5f, 1e-4);
    Step(0.25, 2);
    EXPECT_EQ(audio.SfxManager()->ActiveCount(), 0u);  // the finished fade-out stopped it
    EXPECT_EQ(audio.SfxManager()->PooledCount(), 1u);
}

TEST_F(AudioControllerTest, SingleSoundTurnsItsFadeOutRound) {
    AudioPlayer* music = audio.FadeIn(AudioType::Music, "Map");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(audio.Play(AudioType::Music, "Map"), nullptr);  // single: already active
    Step(1.0, 2);
    EXPECT_TRUE(music->UpdatesPaused()) << "a loop playing at its level waits for the next operation";
    EXPECT_TRUE(music->Source()->UpdatesPaused());
    EXPECT_EQ(audio.FadeIn(AudioType::Music, "Map"), nullptr);  // playing normally: refused
    audio.FadeOut(AudioType::Music, "Map");
    // Half a second into the fade-out the scale is 0.75. The FadeIn below is accepted because the
    // player is fading out, and it returns that same player instead of starting a second one.
    Step(0.5, 1);
    EXPECT_NEAR(music->FadeVolumeScale(), 0.75f, 1e-4);
    EXPECT_EQ(audio.FadeIn(AudioType::Music, "Map"), music);
    // Another half second adds 0.25 and reaches 1. A fade started again from 0 would stand at 0.25
    // here.
    Step(0.5, 1);
    EXPECT_NEAR(music->FadeVolumeScale(), 1.0f, 1e-4);  // rose from 0.75, not from 0
    EXPECT_EQ(audio.MusicManager()->ActiveCount(), 1u);
}

TEST_F(AudioControllerTest, MuteGoesToTheLowerBoundAndBack) {
    AudioManager& sfx = *audio.SfxManager();
    Step();  // unmuted, the manager waits for nothing per frame
    EXPECT_TRUE(sfx.UpdatesPaused());
    sfx.SetBaseVolume(0.5f);
    // The volume maps linearly onto -80 to 0 decibels: 0.5 gives -40 and, further down, 0.25 gives
    // -60. Muting goes to the lower bound, -80.
    EXPECT_FLOAT_EQ(SfxDecibels(), -40.0f);
    audio.Play(AudioType::Sfx, "BanditRotation");
    sfx.SetMute(true);
    EXPECT_FLOAT_EQ(SfxDecibels(), -80.0f);
    // Muting leaves the remembered volume alone, so there is a level to come back to.
    EXPECT_FLOAT_EQ(sfx.Volume(), 0.5f);
    sfx.SetVolume(0.25f);  // heard only after unmuting
    EXPECT_FLOAT_EQ(SfxDecibels(), -80.0f);
    sfxMixer->SetFloat("Volume", 0.0f);  // someone raises the mixer: the muted channel lowers it again
    // The muted level is put back during a frame, not at the moment the mixer is changed, so the
    // step is needed before reading it.
    Step();
    EXPECT_FLOAT_EQ(SfxDecibels(), -80.0f);
    sfx.SetMute(false);
    EXPECT_FLOAT_EQ(SfxDecibels(), -60.0f);
    EXPECT_FLOAT_EQ(audio.MusicManager()->BaseVolume(), 1.0f);  // the other channel is untouched
}

TEST_F(AudioControllerTest, DelayedSoundWaitsOutItsDelayInGameTime) {
    click->delay = 0.2f;
    AudioManager& sfx = *audio.SfxManager();
    // Paused before Play, so the new player has to take over the paused state of its manager.
    sfx.Pause();
    AudioPlayer* player = audio.Play(AudioType::Sfx, click);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsPaused());
    // Half a second is well over the 0.2 second delay, so a delay that ran on during the pause
    // would have ended here.
    Step(0.1, 5);
    EXPECT_FALSE(player->IsPlaying());  // paused: the delay does not run
    sfx.Continue();
    // The first 0.1 second leaves half of the delay to go; the second one completes it and the
    // sound starts.
    Step(0.1, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->IsDelaying());
    Step(0.1, 1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(player->IsDelaying());
}

TEST_F(AudioControllerTest, StopByIdRunsStopActionsButStopAllDoesNot) {
    int stops = 0;
    audio.Play(AudioType::Sfx, "BanditRotation")->OnStop([&] { ++stops; });
    EXPECT_TRUE(audio.Stop(AudioType::Sfx, "BanditRotation"));
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(audio.Stop(AudioType::Sfx, "BanditRotation"));

    audio.Play(AudioType::Sfx, "BanditRotation")->OnStop([&] { ++stops; });
    // The count stays at 1 although this player also had a stop action attached.
    audio.StopAll();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(audio.SfxManager()->ActiveCount(), 0u);
}

TEST_F(AudioControllerTest, StopPlaysTheFollowUpSound) {
    audio.Play(AudioType::Sfx, "BanditRotation")->OnStopPlay("PushButton");
    audio.Stop(AudioType::Sfx, "BanditRotation");
    EXPECT_TRUE(audio.SfxManager()->IsSoundPlayed(click->audioClip));
}

TEST_F(AudioControllerTest, FadeOutAllSparesTheExcludedEvent) {
    AudioPlayer* spared = audio.Play(AudioType::Sfx, "BanditRotation");
    AudioPlayer* faded = audio.Play(AudioType::Sfx, "PushButton");
    // Changed after Play, so the fade has to read the duration from the event when it begins. The
    // 5 seconds passed below give way to this value.
    click->fadeDuration = 0.5f;
    audio.FadeOutAll(AudioType::Sfx, loop, 5.0f);
    EXPECT_EQ(spared->GetMode(), AudioPlayer::Mode::Normal);
    EXPECT_EQ(faded->GetMode(), AudioPlayer::Mode::FadeOut);
    EXPECT_FLOAT_EQ(faded->FadeDuration(), 0.5f);  // its own event's duration
}

TEST_F(AudioControllerTest, FreeRefusesForeignPlayers) {
    AudioPlayer* player = audio.Play(AudioType::Sfx, "BanditRotation");
    EXPECT_FALSE(audio.MusicManager()->Free(player));
    EXPECT_FALSE(audio.MusicManager()->Free(nullptr));
    EXPECT_TRUE(player->IsPlaying());
    // Log messages are queued, so they are delivered before counting. Each of the two refused
    // calls accounts for one warning.
    Engine::Log::DeliverQueued();
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
}

TEST_F(AudioControllerTest, DestroyedActivePlayerIsUncounted) {
    AudioPlayer* player = audio.Play(AudioType::Sfx, "BanditRotation");
    // The object goes away without passing through Free, so the manager has to drop it from its
    // counts by itself. The player pointer must not be used after the step.
    Engine::Object::Destroy(&player->GetGameObject());
    Step();
    EXPECT_EQ(audio.SfxManager()->ActiveCount(), 0u);
    EXPECT_FALSE(audio.SfxManager()->IsSoundPlayed(loop->audioClip));
    EXPECT_NE(audio.Play(AudioType::Sfx, "BanditRotation"), nullptr);
}

}  // namespace
