// The field's effects and the building view's own delays.

#include "core/features/ITournamentScoresEffect.h"
#include "core/views/framework/IViewContext.h"
#include "engine/audio/AudioClip.h"
#include "services/audio/AudioBank.h"
#include "services/audio/AudioConfig.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioManager.h"
#include "tests/locations/field/FieldFixture.h"

namespace VarkoTest {
namespace {

/// Stands in for the challenges' scores effect: records its scores and completes when it goes.
class RecordingScoresEffect final : public Engine::Component, public Varko::Features::ITournamentScoresEffect {
public:
    ENGINE_CLONEABLE(RecordingScoresEffect)
    void Init(std::int64_t value, std::function<void()> done) override {
        // Init keeps the callback without calling it, so a flight that uses this double stays open
        // until the component is destroyed.
        scores = value;
        onComplete = std::move(done);
    }
    // A score of -1 means Init has not run; the tests pass scores of zero or more.
    std::int64_t scores = -1;
    std::function<void()> onComplete;

protected:
    // The guard covers a component that goes before Init as well as an Init that was given an
    // empty function; calling an empty std::function would throw.
    void OnDestroy() override {
        if (onComplete) onComplete();
    }
};

/// The sound effects channel with the field's two sounds.
class SoundContext final : public Varko::Framework::IViewContext {
public:
    // Builds the smallest audio setup the effects need: a manager template for each channel, a
    // filled sound effects bank and an empty music bank.
    SoundContext() {
        using namespace Varko::Audio;
        Settings::AudioConfig config;
        config.SfxManager = Engine::Templates::Register("Sfx", [](Engine::GameObject& root) { root.AddComponent<AudioManager>(); });
        config.MusicManager = Engine::Templates::Register("Music", [](Engine::GameObject& root) { root.AddComponent<AudioManager>(); });
        config.DefaultSfxBank = std::make_shared<Settings::AudioBank>();
        config.DefaultMusicBank = std::make_shared<Settings::AudioBank>();
        // These ids are the ones Playing looks up. The first test asks for its sound after
        // stepping kParticleSeconds + 0.1, so the clip of 2 seconds has to outlast that time.
        for (const char* id : {"LocationItemUpgrade", "LocationDecorUpgrade"}) {
            auto sound = std::make_shared<Settings::AudioEvent>();
            sound->id = id;
            sound->audioClip = Engine::AudioClip::Create(id, 2.0F);
            config.DefaultSfxBank->items.push_back(sound);
        }
        audio.Create(config);
    }
    // Apart from the audio, this context answers null, so code run under it must cope without
    // focus, counters, channels and prices.
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return nullptr; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Audio::AudioController* AudioOrNull() override { return &audio; }
    // Finds the event by id in the sound effects manager and asks whether its clip is playing. The
    // lookup result is dereferenced unchecked, so the id must be one of the two registered in the
    // constructor.
    bool Playing(const char* id) {
        Varko::Audio::AudioManager* sfx = audio.SfxManager();
        return sfx->IsSoundPlayed(sfx->FindAudioEvent(id)->audioClip);
    }
    Varko::Audio::AudioController audio{nullptr};
};

class FieldFxTest : public FieldTest {
protected:
    // The order matters. The context is a raw pointer into sounds, so it is cleared first. Tweens
    // are then killed and their manager detached before the player goes, and sounds itself is
    // released after this body, as members are.
    ~FieldFxTest() override {
        // The sound managers are scene objects: they go before the controller that made them.
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Engine::Tween::KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
        player.reset();
    }
    // Call this before the effect whose sound is tested. SetContext gets a raw pointer, and the
    // fixture stays the owner.
    void WithSounds() {
        sounds = std::make_unique<SoundContext>();
        Varko::Framework::GameBehaviour::SetContext(sounds.get());
    }
    std::unique_ptr<SoundContext> sounds;
    // A call runs MakeField again, so a test keeps the returned reference instead of calling this
    // repeatedly for the same field.
    FieldFx& Fx() { return *MakeField().Fx(); }
    // Counts the error entries that contain the text, each adding 0 or 1. The log covers the whole
    // test, so counts add up over several calls.
    std::size_t Errors(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& entry : log.OfType(Engine::LogType::Error)) count += entry.message.find(text) != std::string::npos;
        return count;
    }
};

// Covers three ways an effect can end: with particles it lasts their main duration, without
// particles it goes at once, and without a template it logs an error.
TEST_F(FieldFxTest, OneShotEffectsLastTheirParticlesMainDurationOrGoAtOnce) {
    WithSounds();
    FieldFx& fx = Fx();
    fx.InstantiateUpgradeFx({110, 5, 0});
    ASSERT_EQ(Effects(kUpgradeFx), 1);
    // A new effect is added as the last child of the field, so back() is the one just made.
    const Engine::GameObject* made = field->GetGameObject().Children().back();
    EXPECT_FLOAT_EQ(TransformSpace::WorldPosition(*made).x, 110.0F) << "at the world position";
    // The two steps bracket the end: 0.1 seconds before the duration the effect is still there,
    // 0.1 seconds after it has gone.
    Step(kParticleSeconds - 0.1);
    EXPECT_EQ(Effects(kUpgradeFx), 1);
    Step(0.2);
    EXPECT_EQ(Effects(kUpgradeFx), 0);
    EXPECT_TRUE(sounds->Playing("LocationItemUpgrade"));
    EXPECT_FALSE(sounds->Playing("LocationDecorUpgrade"));

    // Without particles the effect goes at the end of the frame, silent.
    fx.DecorUpgradeFx = Engine::Templates::Find(kGiftFx);
    // The gift template serves here as a decor effect because it has no particles. No Step
    // follows, so the zero count shows that Effects leaves out objects already marked for
    // destruction.
    fx.InstantiateDecorFx({0, 0, 0});
    EXPECT_EQ(Effects(kGiftFx), 0) << "marked at once";
    EXPECT_FALSE(sounds->Playing("LocationDecorUpgrade"));
    fx.DecorUpgradeFx = Engine::Templates::Find(kDecorFx);
    fx.InstantiateDecorFx({0, 0, 0});
    EXPECT_TRUE(sounds->Playing("LocationDecorUpgrade"));

    // With the templates cleared, both calls must return after logging one error, without making
    // anything.
    fx.FeldItemUpgradeFx = nullptr;
    fx.DecorUpgradeFx = nullptr;
    fx.InstantiateUpgradeFx({0, 0, 0});
    fx.InstantiateDecorFx({0, 0, 0});
    EXPECT_EQ(Errors("[FieldFx][InstantiateUpgradeFx] no FeldItemUpgradeFx "), 1u);
    EXPECT_EQ(Errors("[FieldFx][InstantiateDecorFx] no DecorUpgradeFx "), 1u);
}

// Follows one flight from start to end: two gifts wait, fly and land, yet the callback waits for
// the scores effect to go.
TEST_F(FieldFxTest, GiftsFlyToTheirTargetAndTheScoresEffectCompletesTheFlight) {
    // Gives the scores template a component that implements the effect interface. In the next test
    // the template has none and the flight completes at once.
    Engine::Templates::Register(kScoresFx, [](Engine::GameObject& root) { root.AddComponent<RecordingScoresEffect>(); });
    FieldFx& fx = Fx();
    fx.TournamentScoresGiftFx2 = Engine::Templates::Find(kScoresFx);
    int completed = 0;
    fx.InstantiateTournamentGiftFx({{110, 0, 0}, {120, 0, 0}}, 42, [&] { ++completed; });
    ASSERT_EQ(Effects(kGiftFx), 2);
    ASSERT_EQ(Effects(kScoresFx), 1);
    EXPECT_EQ(fx.RunningTweens(), 2u);
    // The gifts are made before the scores effect, so the last child is the scores effect.
    auto* scores = field->GetGameObject().Children().back()->GetComponent<RecordingScoresEffect>();
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->scores, 42);

    // The children end with first gift, second gift, scores effect, so the third from the end is
    // the gift that started at x = 110.
    const Engine::GameObject* gift = field->GetGameObject().Children()[field->GetGameObject().ChildCount() - 3];
    Step(0.3);
    EXPECT_FLOAT_EQ(TransformSpace::WorldPosition(*gift).x, 110.0F) << "still waiting for its delay";
    // Together with the first 0.3 seconds this makes 0.3 + 17 * 0.03 = 0.81, just before landing;
    // the next step to 0.89 is just after it.
    for (int i = 0; i < 17; ++i) Step(0.03);  // 0.81 s
    EXPECT_GT(TransformSpace::WorldPosition(*gift).y, -60.0F);
    Step(0.08);  // 0.89 s
    const Engine::Vector3 end = TransformSpace::WorldPosition(*gift);
    EXPECT_FLOAT_EQ(end.x, 20.0F);
    EXPECT_FLOAT_EQ(end.y, -60.0F);
    EXPECT_EQ(fx.RunningTweens(), 0u);
    EXPECT_EQ(completed, 0) << "the scores effect ends the flight";
    // Destroy marks the component, and OnDestroy calls the callback when the following Step ends
    // the frame. That is why the count is checked after the Step.
    Engine::Object::Destroy(scores);
    Step();
    EXPECT_EQ(completed, 1);
}

TEST_F(FieldFxTest, AnEmptyFlightMakesOnlyTheScoresEffect) {
    FieldFx& fx = Fx();
    int completed = 0;
    // With no positions there is no gift to wait for, but the scores effect is still made and the
    // callback must still come, here without any Step.
    fx.InstantiateTournamentGiftFx({}, 5, [&] { ++completed; });
    EXPECT_EQ(Effects(kGiftFx), 0);
    EXPECT_EQ(Effects(kScoresFx), 1);
    // Until the challenges bring the scores effect, the template has none: the flight ends at once.
    EXPECT_EQ(Errors("no TournamentScoresEffect"), 1u);
    EXPECT_EQ(completed, 1);
}

TEST_F(FieldFxTest, AMissingGiftTemplateStillCompletesTheFlight) {
    // The first pass clears TournamentScoresGiftFx1 and the second TournamentScoresGiftFx2. Either
    // one missing is enough to give up the flight and complete it.
    for (const bool first : {true, false}) {
        FieldFx& fx = Fx();
        (first ? fx.TournamentScoresGiftFx1 : fx.TournamentScoresGiftFx2) = nullptr;
        int completed = 0;
        fx.InstantiateTournamentGiftFx({{0, 0, 0}}, 5, [&] { ++completed; });
        EXPECT_EQ(completed, 1) << first;
        // In the second pass the gift template is present and still no gift appears, so both
        // templates are checked before the first gift is made.
        EXPECT_EQ(Effects(kGiftFx), 0);
    }
    EXPECT_EQ(Errors("[FieldFx][InstantiateTournamentGiftFxMove] no TournamentScoresGiftFx1 or TournamentScoresGiftFx2 "), 2u);
}

// Checks that tweens end with the component that started them, and that ending them does not move
// the gift to its target.
TEST_F(FieldFxTest, DestroyingTheEffectsMidFlightCompletesNoTween) {
    FieldFx& fx = Fx();
    fx.InstantiateTournamentGiftFx({{110, 0, 0}}, 5, {});
    // The scores effect is the last child, so the single gift is second from the end. A Ref lets
    // the test see whether the gift outlived the component.
    Engine::Ref<Engine::GameObject> gift(field->GetGameObject().Children()[field->GetGameObject().ChildCount() - 2]);
    // Half a second lies after the delay and before the landing at about 0.85, so the gift is in
    // the air.
    Step(0.5);
    Engine::Object::Destroy(&fx);
    Step();  // the component goes at the end of this frame
    ASSERT_TRUE(gift);
    // Read after the frame that removed the component, because the gift may still move during that
    // frame.
    const float midway = TransformSpace::WorldPosition(*gift).x;
    EXPECT_LT(midway, 110.0F) << "on its way";
    // Another second would carry a live tween well past its landing at x = 20.
    Step(1.0);
    EXPECT_FLOAT_EQ(TransformSpace::WorldPosition(*gift).x, midway) << "killed where it was, not completed";
    EXPECT_GT(midway, 20.0F);
}

// The scores effect needs a building on the slot: slot 1 gives nothing until its item is
// displayed, and slot 4 stays empty throughout.
TEST_F(FieldFxTest, TournamentScoresAtAShownBuildingOnly) {
    MakeField();
    field->InstantiateTournamentScoresFx(FieldItemPosition{1}, 10, 0);
    EXPECT_EQ(Effects(kScoresFx), 0) << "nothing shown on slot 1";
    field->DisplayFieldItem(Desc(1, 1), false);
    field->InstantiateTournamentScoresFx(FieldItemPosition{1}, 10, 0);
    field->InstantiateTournamentScoresFx(FieldItemPosition{4}, 10, 1);
    EXPECT_EQ(Effects(kScoresFx), 1);
    field->Fx()->TournamentScoresDecorFx = nullptr;
    field->InstantiateTournamentScoresFx(FieldItemPosition{1}, 10, 1);
    EXPECT_EQ(Errors("[FieldFx][InstantiateTournamentScoresFx] no TournamentScoresFx or TournamentScoresDecorFx "), 1u);
}

TEST_F(FieldTest, DelayAppearanceIgnoresDelaysBelowAFrameAndShowsWithAppear) {
    MakeField();
    field->DisplayFieldItem(Desc(1, 1), false);
    Engine::GameObject* pawn = Shown(1);
    auto* view = pawn->GetComponent<FieldItemPawn>();
    // A delay shorter than a frame leaves the building visible at scale 1 and the timer at 0.
    view->DelayAppearance(0.01F);
    EXPECT_FLOAT_EQ(pawn->GetTransform().localScale.x, 1.0F);
    EXPECT_FLOAT_EQ(view->appearTimer, 0.0F);

    // A real delay hides the building by scale 0 and stops its animator. It is checked at 0.45 and
    // 0.55 seconds, either side of the 0.5, and the appear trigger must fire when it returns.
    view->DelayAppearance(0.5F);
    EXPECT_FLOAT_EQ(pawn->GetTransform().localScale.x, 0.0F);
    EXPECT_FALSE(pawn->GetComponent<Engine::Animator>()->Enabled());
    Step(0.45);
    EXPECT_FLOAT_EQ(pawn->GetTransform().localScale.x, 0.0F);
    Step(0.1);
    EXPECT_FLOAT_EQ(pawn->GetTransform().localScale.x, 1.0F);
    EXPECT_TRUE(pawn->GetComponent<Engine::Animator>()->Enabled());
    EXPECT_TRUE(Triggered(*pawn, FieldItemPawn::TRIGGER_APPEAR));
}

}  // namespace
}  // namespace VarkoTest
