// The slot screens' rotation sound over the widget test's sound channel: each spin's sound fades
// out over 3 s from its start, a new spin fades the one still playing out over 1 s, the reels'
// stop deactivates it, and a player that outlives its owner is let go.

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "services/audio/AudioBank.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioPlayer.h"
#include "slot/screen/RotationSound.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace VarkoTest {
namespace {

using Varko::Audio::AudioPlayer;
using Varko::Bandit::RotationSound;

class RotationSoundTest : public WidgetTest {
protected:
    RotationSoundTest() {
        auto event = std::make_shared<Varko::Audio::Settings::AudioEvent>();
        event->id = RotationSound::SOUND;
        event->audioClip = Engine::AudioClip::Create(RotationSound::SOUND, 20.0F);
        clip = event->audioClip;
        sounds = std::make_shared<Varko::Audio::Settings::AudioBank>();
        sounds->items.push_back(event);
        audio.SfxManager()->AddBank(sounds);
    }

    [[nodiscard]] int Playing() const { return audio.SfxManager()->ActiveCountOf(clip); }

    Engine::AudioClipPtr clip;
    std::shared_ptr<Varko::Audio::Settings::AudioBank> sounds;
};

TEST_F(RotationSoundTest, EachSpinFadesItsSoundAndTheNextSpinFadesTheOneStillPlayingFaster) {
    RotationSound rotation;
    rotation.Start();
    ASSERT_EQ(Playing(), 1);
    AudioPlayer* first = audio.SfxManager()->FindAudioPlayer(clip);
    EXPECT_EQ(first->GetMode(), AudioPlayer::Mode::FadeOut);
    EXPECT_FLOAT_EQ(first->FadeDuration(), RotationSound::FADE_OUT_SECONDS);
    Step(0.5);

    rotation.Start();
    EXPECT_EQ(Playing(), 2) << "the first one still fades";
    EXPECT_FLOAT_EQ(first->FadeDuration(), RotationSound::FADE_OUT_PREVIOUS_SECONDS);
    rotation.Stop();
    EXPECT_EQ(Playing(), 1) << "the reels' stop ends only the second";
    EXPECT_TRUE(first->IsActive());
    for (int i = 0; i < 12; ++i) Step(0.1);
    EXPECT_EQ(Playing(), 0) << "the first one's fade of 1 s has ended it";
    rotation.Stop();
    EXPECT_EQ(Playing(), 0);
}

TEST_F(RotationSoundTest, ASoundOutlivingItsOwnerEndsOnItsOwn) {
    auto rotation = std::make_unique<RotationSound>();
    rotation->Start();
    ASSERT_EQ(Playing(), 1);
    rotation.reset();
    for (int i = 0; i < 35; ++i) Step(0.1);
    EXPECT_EQ(Playing(), 0) << "its 3 s fade ended it";
    RotationSound again;
    again.Start();
    EXPECT_EQ(Playing(), 1) << "the pooled player plays for the next owner";
}

}  // namespace
}  // namespace VarkoTest
