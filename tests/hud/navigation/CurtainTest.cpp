/*
 * Drives the curtain's close and open transitions through its real animator and checks when each
 * one ends. SetState returns a routine handle, and a transition normally finishes when its
 * animation event arrives. Requests queue: a second one leaves the animator alone until the first
 * is finished or the wait for it reaches MAX_ANIMATION_SECONDS. The last two tests freeze the
 * animator to reach that bound, and expect one logged error and a curtain that still serves
 * requests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "hud/navigation/Curtain.h"
#include "services/audio/AudioBank.h"
#include "services/audio/AudioConfig.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Varko::FX::Curtain;

// Offers audio as its one service and null for the rest, so the curtain is tested with sound but
// without navigation or counters.
class SoundContext final : public Varko::Framework::IViewContext {
public:
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return nullptr; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Audio::AudioController* AudioOrNull() override { return &audio; }
    Varko::Audio::AudioController audio{nullptr};
};

// An open curtain of the first scene, with the "Clouds" sound configured.
class CurtainTest : public VarkoTest::EngineTest {
protected:
    // Sets up audio and the shared context before the curtain is built, so the curtain has a sound
    // service from its first call. Only the sound effects bank gets an entry; the music bank stays
    // empty.
    CurtainTest() {
        using namespace Varko::Audio;
        Settings::AudioConfig config;
        config.SfxManager = Engine::Templates::Register("Sfx", [](Engine::GameObject& root) { root.AddComponent<AudioManager>(); });
        config.MusicManager = Engine::Templates::Register("Music", [](Engine::GameObject& root) { root.AddComponent<AudioManager>(); });
        config.DefaultSfxBank = std::make_shared<Settings::AudioBank>();
        config.DefaultMusicBank = std::make_shared<Settings::AudioBank>();
        auto clouds = std::make_shared<Settings::AudioEvent>();
        // The id is the curtain's own constant, and CloudsPlaying looks the event up by the same
        // one.
        clouds->id = Curtain::CLOSE_SOUND;
        clouds->audioClip = Engine::AudioClip::Create(Curtain::CLOSE_SOUND, 2.0F);
        config.DefaultSfxBank->items.push_back(clouds);
        context.audio.Create(config);
        Varko::Framework::GameBehaviour::SetContext(&context);

        Engine::GameObject* object = Engine::GameObject::Create("Curtain");
        Curtain::BuildTemplate(*object);
        curtain = object->GetComponent<Curtain>();
        animator = object->GetComponent<Engine::Animator>();
    }
    // GameBehaviour holds a plain pointer to the context member, so it is cleared first. The
    // player is reset here in the body, while that member still exists, since members are
    // destroyed only after the body ends.
    ~CurtainTest() override {
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        player.reset();
        Engine::Templates::Clear();
    }

    // Uses the looked-up event without a null check; the constructor guarantees that it is
    // configured.
    bool CloudsPlaying() {
        Varko::Audio::AudioManager* sfx = context.audio.SfxManager();
        return sfx->IsSoundPlayed(sfx->FindAudioEvent(Curtain::CLOSE_SOUND)->audioClip);
    }
    /// Frames of 0.1 s until the handle's routine has ended (false after `maxFrames`).
    bool StepUntilDone(const Engine::RoutineHandle& handle, int maxFrames = 100) {
        // The default limit of 100 frames is 10 s of game time, so a routine that hangs fails the
        // test instead of looping forever.
        for (int i = 0; i < maxFrames && handle.IsRunning(); ++i) Step(0.1);
        return handle.IsDone();
    }

    SoundContext context;
    Curtain* curtain = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(CurtainTest, ClosingAnOpenCurtainPlaysCloudsAndEndsOnTheAnimationEvent) {
    // SetState runs up to its first wait inside the call: the parameter and the sound are checked
    // before any frame has passed.
    const Engine::RoutineHandle close = curtain->SetState(true);
    EXPECT_TRUE(close.IsRunning());
    EXPECT_TRUE(animator->GetBool(Curtain::PARAM_ACTIVE));
    EXPECT_TRUE(CloudsPlaying());
    // Half-way through the close animation the curtain is still busy.
    Step(0.1, 3);
    EXPECT_TRUE(close.IsRunning());
    EXPECT_TRUE(curtain->Busy());
    ASSERT_TRUE(StepUntilDone(close));
    EXPECT_FALSE(curtain->Busy());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0U);
}

// The curtain is already open, so the handle is done on return and no frame is needed.
TEST_F(CurtainTest, OpeningAnOpenCurtainEndsAtOnceWithoutSound) {
    const Engine::RoutineHandle open = curtain->SetState(false);
    EXPECT_TRUE(open.IsDone());
    EXPECT_FALSE(curtain->Busy());
    EXPECT_FALSE(animator->GetBool(Curtain::PARAM_ACTIVE));
    EXPECT_FALSE(CloudsPlaying());
}

TEST_F(CurtainTest, OpeningDuringTheCloseWaitsForItThenOpens) {
    const Engine::RoutineHandle close = curtain->SetState(true);
    Step(0.1);
    const Engine::RoutineHandle open = curtain->SetState(false);
    // The open request does not touch the animator while the close runs.
    EXPECT_TRUE(animator->GetBool(Curtain::PARAM_ACTIVE));
    ASSERT_TRUE(StepUntilDone(close));
    EXPECT_TRUE(open.IsRunning());
    // The open request sees the end of the close on a later frame, so one more is run before the
    // animator parameter is checked.
    Step(0.1);
    EXPECT_FALSE(animator->GetBool(Curtain::PARAM_ACTIVE));
    ASSERT_TRUE(StepUntilDone(open));
    EXPECT_FALSE(curtain->Busy());
}

// A curtain whose animation never reports its end would hold every later navigation; it is given
// up after the bound instead.
TEST_F(CurtainTest, AnAnimationThatNeverReportsItsEndIsGivenUpAfterTheBound) {
    animator->SetSpeed(0.0F);  // the clip never reaches its event
    const Engine::RoutineHandle close = curtain->SetState(true);
    // Frames last 0.1 s, so ten times the bound is its length in frames. Together with the next
    // loop this checks both sides: still waiting just before the bound, and finished within five
    // frames after that.
    Step(0.1, static_cast<int>(Curtain::MAX_ANIMATION_SECONDS * 10) - 2);
    EXPECT_TRUE(close.IsRunning());
    EXPECT_TRUE(curtain->Busy());
    ASSERT_TRUE(StepUntilDone(close, 5));
    EXPECT_FALSE(curtain->Busy());
    // An ASSERT, since the next line reads element 0 of the error list.
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1U);
    EXPECT_NE(log.OfType(Engine::LogType::Error)[0].message.find("[Curtain] [SetState]"), std::string::npos);
    // The next request is served again.
    animator->SetSpeed(1.0F);
    const Engine::RoutineHandle open = curtain->SetState(false);
    EXPECT_TRUE(StepUntilDone(open));
}

// A close stopped half-way (its object disabled, a restart) never hears its animation's end and
// leaves the curtain busy; the next transition waits at most the bound for it, then runs.
TEST_F(CurtainTest, ATransitionQueuedBehindAStoppedOneRunsAfterTheBound) {
    // Freezing the animator keeps the close from ending by itself before it is stopped.
    animator->SetSpeed(0.0F);
    const Engine::RoutineHandle close = curtain->SetState(true);
    Step(0.1);
    curtain->StopRoutine(close);
    // Stopping the routine does not clear the busy state, which is the condition this test needs.
    ASSERT_TRUE(curtain->Busy());
    const Engine::RoutineHandle open = curtain->SetState(false);
    // The wait is counted from the open request, not from the stopped close: two frames short of
    // the bound it still holds, and three more frames take it past.
    Step(0.1, static_cast<int>(Curtain::MAX_ANIMATION_SECONDS * 10) - 2);
    EXPECT_TRUE(open.IsRunning());
    EXPECT_TRUE(animator->GetBool(Curtain::PARAM_ACTIVE)) << "still waiting for the stopped close";
    Step(0.1, 3);
    EXPECT_FALSE(animator->GetBool(Curtain::PARAM_ACTIVE)) << "given up after the bound";
    // Speed is restored so the opening animation can reach its event; otherwise it would also run
    // into the bound and log a second error.
    animator->SetSpeed(1.0F);
    ASSERT_TRUE(StepUntilDone(open));
    EXPECT_FALSE(animator->GetBool(Curtain::PARAM_ACTIVE));
    EXPECT_FALSE(curtain->Busy());
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1U);
    EXPECT_NE(log.OfType(Engine::LogType::Error)[0].message.find("previous animation"), std::string::npos);
}

}  // namespace
