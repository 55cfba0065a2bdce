// The navigation in the composed client: start-up ends on the global map behind the curtain, the
// map's slot-machine button loads the last location's bundle, and the
// restart reclaims every content and goes home again.

#include "tests/game/GameTestFixture.h"

#include <functional>
#include <initializer_list>

#include "assets/bundles/BundleManager.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "challenges/minitournament/MiniTournamentTemplates.h"
#include "challenges/minitournament/MiniTournamentTokenFX.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/reels/Drum.h"
#include "tests/support/images/TestPng.h"
#include "core/counters/Counters.h"
#include "engine/ui/Button.h"
#include "game/config.pb.h"
#include "hud/navigation/NavigationManager.h"
#include "peers/items/StateFlags.h"
#include "services/audio/AudioBank.h"
#include "services/audio/AudioConfig.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioPlayer.h"
#include "slot/screen/RotationSound.h"
#include "slot/effects/WinEffectTemplates.h"
#include "slot/machine/BanditManager.h"
#include "widgets/effects/EffectSystem.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneManager.h"
#include "core/items.pb.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

// Runs the composed client from log-in to the global map and on to the slot screen, with the
// test's peer sending what the game server would send. StartToTheMap comes first, because it
// supplies the location, the descriptors and the log-in's items before the game starts. A test
// then presses buttons on the top content and waits with Idle() until the transition is over
// before it reads the content stack, since a transition runs over frames. Results are read from
// the stack, the client's log and the messages the peer received.
class GameNavigationTest : public GameTest {
protected:
    Varko::Navigation::NavigationManager& Navigation() const { return Context().NavigationManager(); }

    /// Starts the game, with `moreTypes` described and `moreItems` among the log-in's items, and
    /// waits until the first navigation home has ended.
    void StartToTheMap(std::initializer_list<TypeDescriptor> moreTypes = {},
                       std::function<void(com::brisenkovald::core::protocol::MsgItems::ItemList&)> moreItems = {}) {
        // The player has reached the first location: its slot machine is the one to load.
        TypeDescriptor location(BrisenKovald::Enums::ItemType::fieldLocation, BrisenKovald::Enums::ItemClass::fieldLocation);
        // The flags go into the description before the descriptor is copied into the list on the
        // next line. Flags described later would not reach the log-in.
        BrisenKovald::Peers::StateFlags::Describe(location.desc);
        descriptors = Descriptors({location});
        // The assignment copies the message into the list, so the caller's temporary descriptors
        // may end with the call.
        for (const TypeDescriptor& type : moreTypes) *descriptors->add_descs() = type.desc;
        // The function is stored and runs after this assignment, so it holds its own copy of
        // moreItems instead of a reference to the parameter. The location takes item id 1, which
        // leaves the tests to use other ids, such as 30, 31 and 33.
        initialItems = [moreItems](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
            Record(list, 1, BrisenKovald::Enums::ItemType::fieldLocation);
            // The default argument is an empty std::function, and calling one throws
            // std::bad_function_call.
            if (moreItems) moreItems(list);
        };
        StartGame();
        // ASSERT macros return without a value, so this helper has to be void. A failure leaves
        // only the helper, and the calling test goes on to its own checks.
        ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        // The order matters: the tests expect the map's slot button to load the bundle of the
        // first name, bandit_Harbour. The configuration is sent once the gameplay loop runs, and
        // the two frames after it let the client take it in before a test presses anything.
        shared.add_locations("Harbour");
        shared.add_locations("Jungle");
        peer->Send(shared);
        Frame();
        Frame();
    }

    // Gives the contents from the bottom of the stack to the top, one text for each entry. An
    // entry whose object is gone becomes "-" instead of being left out, so the number of texts
    // still equals the stack's depth.
    [[nodiscard]] std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (const auto& entry : Navigation().ContentStack()) {
            Engine::GameObject* object = entry.contentObject.Get();
            names.push_back(object == nullptr ? "-" : object->Name() + (object->ActiveSelf() ? "" : " (inactive)"));
        }
        return names;
    }
    [[nodiscard]] Engine::Button* ButtonOnTop(const char* name) const { return OnTop<Engine::Button>(name); }
    // Returns false when the guard is still set as RunUntil gives up. A clear guard does not prove
    // that a transition took place, so the tests assert the click that starts one before they call
    // this.
    bool Idle() { return RunUntil([&] { return !Navigation().NavigationGuard(); }); }
};

TEST_F(GameNavigationTest, TheMapsSlotButtonLoadsTheLocationsBundleAndBackUnloadsIt) {
    StartToTheMap();
    ASSERT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
    Engine::Button* slot = ButtonOnTop("ButtonBandit");
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->Click());
    ASSERT_TRUE(Idle()) << Dump();
    // The map stays on the stack, inactive, under the slot screen, which is what lets the back
    // button return to it. The extra parentheses keep the commas of the braced list from splitting
    // the macro's arguments.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"GlobalMap(Clone) (inactive)", "Bandit(Clone)"}));
    EXPECT_TRUE(Context().BundleManager().IsBundleLoaded("bandit_Harbour"));
    EXPECT_TRUE(Logged("[BanditManager] [InstantiateBandit] Assets/Varko/Bandit/Harbour/Bandit.prefab"));

    Engine::Button* back = ButtonOnTop("ButtonBack");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->Click());
    ASSERT_TRUE(Idle()) << Dump();
    Frame();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
    EXPECT_FALSE(Context().BundleManager().IsBundleLoaded("bandit_Harbour"));
    EXPECT_FALSE(HasObject("Bandit"));
    // The count covers the whole log, so an exception that was caught and logged at any earlier
    // step of the test fails it here.
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The slot screen's roll button spins the context's slot machine, its reels stop on the server's
// combination and the display ends with the screen free again. The rotation sound plays from the
// answer, fading out over 3 s, and stops with the reels.
TEST_F(GameNavigationTest, TheSlotScreensRollButtonSpinsAndTheReelsStopOnTheResult) {
    StartToTheMap();
    // The audio configuration with the rotation sound (the start-up found none in the bundles).
    Varko::Audio::Settings::AudioConfig audioConfig;
    // Each manager's template is a root object with nothing but an AudioManager, added when the
    // template is built.
    audioConfig.SfxManager = Engine::Templates::Register("Test/Sfx", [](Engine::GameObject& root) { root.AddComponent<Varko::Audio::AudioManager>(); });
    audioConfig.MusicManager = Engine::Templates::Register("Test/Music", [](Engine::GameObject& root) { root.AddComponent<Varko::Audio::AudioManager>(); });
    audioConfig.DefaultSfxBank = std::make_shared<Varko::Audio::Settings::AudioBank>();
    audioConfig.DefaultMusicBank = std::make_shared<Varko::Audio::Settings::AudioBank>();
    auto rotation = std::make_shared<Varko::Audio::Settings::AudioEvent>();
    rotation->id = Varko::Bandit::RotationSound::SOUND;
    // The clip lasts 20 s, far longer than the 3 s fade, so it cannot run out during the spin and
    // be mistaken for the reels stopping the sound.
    rotation->audioClip = Engine::AudioClip::Create(rotation->id, 20.0F);
    audioConfig.DefaultSfxBank->items.push_back(rotation);
    Context().Audio().Create(audioConfig);
    // Looks the player up by its clip on every call, so the result turns null once the sound has
    // stopped. The checks below use this for both the start and the end of the sound.
    const auto rotationPlayer = [&] { return Context().Audio().SfxManager()->FindAudioPlayer(rotation->audioClip); };
    // The strip has four symbols, with Coin at index 0 and Bag at index 1. Raid is left out on
    // purpose, so the answer below also covers a result symbol the reels cannot show.
    auto descs = Descriptors({TypeDescriptor(BrisenKovald::Enums::ItemType::bandit, BrisenKovald::Enums::ItemClass::bandit)
                                  .Text("barrel", "Coin,Bag,Attack,Energy")});
    peer->Send(*descs);
    com::brisenkovald::core::protocol::MsgItems::ItemList items;
    auto& slotItem = Record(items, 30, BrisenKovald::Enums::ItemType::bandit);
    slotItem.set_num1(10);
    // This is the last bet. The 2 has to come back as arg1 of the spin's action and as bet=2 in
    // the log.
    slotItem.set_num2(2);
    peer->Send(items);
    // The items take effect some frames after they are sent, so the slot screen is opened only
    // once the slot machine has its aspect.
    ASSERT_TRUE(RunUntil([&] { return Context().Bandit().HasAspect(Varko::Features::ChallengeId::Zero); })) << Dump();
    ASSERT_TRUE(ButtonOnTop("ButtonBandit")->Click());
    ASSERT_TRUE(Idle()) << Dump();
    Engine::Button* roll = ButtonOnTop("ButtonRoll");
    ASSERT_NE(roll, nullptr) << Dump();
    ASSERT_TRUE(roll->Click());
    // Searches everything the peer has received. The cast gives null for other kinds of message,
    // and both the item and the bet must match, so another action on item 30 does not count as the
    // spin.
    const auto sentSpin = [&] {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == 30 && action->arg1() == 2) return true;
        }
        return false;
    };
    // The answer is sent only after the spin has arrived, which keeps the order of request and
    // reply that the client sees from a server.
    ASSERT_TRUE(RunUntil(sentSpin)) << "the last bet is spun" << Dump();
    com::brisenkovald::core::protocol::MsgItems::ItemList answer;
    auto* result = answer.add_notifies();
    result->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::BanditResult));
    // The first three arguments are the symbols of the three reels: 4, 4, 2 is logged below as
    // Raid, Raid, Bag.
    for (const std::int32_t arg : {4, 4, 2, 0}) result->add_args(arg);  // Raid is not on the strip
    peer->Send(answer);
    ASSERT_TRUE(RunUntil([&] { return rotationPlayer() != nullptr; })) << "the answer plays the rotation sound" << Dump();
    Varko::Audio::AudioPlayer* sound = rotationPlayer();
    // The time is taken when the sound is found playing, so the 3 s comparison further down starts
    // at the fade and not at the button press.
    const float answered = Engine::Time::TimeSinceStart();
    EXPECT_EQ(sound->GetMode(), Varko::Audio::AudioPlayer::Mode::FadeOut);
    EXPECT_FLOAT_EQ(sound->FadeDuration(), 3.0F);
    Frame(0.5);
    // Half a second into a 3 s fade the scale must lie strictly between 0 and 1. The two bounds
    // hold for any steadily falling curve, so the test does not depend on the fade's exact shape.
    EXPECT_LT(sound->FadeVolumeScale(), 1.0F) << "it fades while the reels turn";
    EXPECT_GT(sound->FadeVolumeScale(), 0.0F);
    ASSERT_TRUE(RunUntil([&] { return Logged("[Bandit][ShowWinAnimation]"); })) << Dump();
    EXPECT_EQ(rotationPlayer(), nullptr) << "the reels' stop deactivates it";
    EXPECT_LT(Engine::Time::TimeSinceStart() - answered, 3.0F) << "the reels stop before the fade would have ended it";
    // Unblocking ends the display of the spin, so the animation counter and the bar block are
    // checked only after it. Read earlier, they could still be held by the win animation.
    ASSERT_TRUE(RunUntil([&] { return Logged("[Bandit][UnblockAfterSpinDone]"); })) << Dump();
    EXPECT_TRUE(Logged("TrySpin/// sending Spin Command bet=2"));
    EXPECT_TRUE(Logged("WinCombination:Raid | Raid | Bag | "));
    EXPECT_TRUE(Logged("[Bandit][ShowWinAnimation]"));
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumImportantAnimations), 0);
    EXPECT_FALSE(Context().EffectSystem().BarUpdateBlocked());
    EXPECT_TRUE(Logged("[Bandit][GetStopIndices] cant find such slot Raid"));
    // The index is reduced by the strip's four symbols, so 1, 5 and 9 all stand for the Bag at
    // index 1.
    EXPECT_EQ(Context().Bandit().PrevSlotMachineIndices()[2] % 4, 1) << "the third reel shows the bag";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// A new extra symbol on entering the slot screen opens its pop-up, which marks the bonus read; the
// win effects' templates are registered with the others.
TEST_F(GameNavigationTest, ANewExtraSymbolOpensItsPopUpOnTheSlotScreen) {
    StartToTheMap();
    using BrisenKovald::Enums::ItemClass;
    using BrisenKovald::Enums::ItemType;
    auto descs = Descriptors({TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Coin,Bag,Diamond,Energy"),
                              TypeDescriptor(ItemType::bonusBanditAddDiamonds, ItemClass::bonus)});
    peer->Send(*descs);
    com::brisenkovald::core::protocol::MsgItems::ItemList items;
    Record(items, 30, ItemType::bandit).set_num1(10);
    // The bonus has its own id, 31, next to the slot machine's 30, so the action that marks it
    // read can be told from actions on the slot machine.
    auto& bonus = Record(items, 31, ItemType::bonusBanditAddDiamonds);
    bonus.set_num1(static_cast<std::int32_t>(BrisenKovald::Enums::BonusType::BanditAddDiamonds));
    bonus.set_num2(1000);
    bonus.set_bit(true);
    NamedLong(bonus, "timeTo", 4'000'000'000'000LL);  // far ahead: running
    NamedLong(bonus, "duration", 1'800'000);
    peer->Send(items);
    ASSERT_TRUE(RunUntil([&] { return Context().Bandit().HasAspect(Varko::Features::ChallengeId::Zero); })) << Dump();
    ASSERT_TRUE(ButtonOnTop("ButtonBandit")->Click());
    ASSERT_TRUE(Idle()) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Logged("[PopUpFactory] [ShowBonusSlotPopup]"); })) << Dump();
    const auto markedRead = [&] {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == 31 &&
                action->choice() == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::MarkRead)) {
                return true;
            }
        }
        return false;
    };
    // The test presses nothing in the pop-up, so the action has to come from its opening alone.
    ASSERT_TRUE(RunUntil(markedRead)) << Dump();
    for (const std::string_view path : Varko::FX::WinEffectTemplates::BundlePaths()) {
        EXPECT_NE(Engine::Templates::Find(path), nullptr) << path;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The running mini-tournament's style puts its coin on the reels; a spin that wins its tokens flies
// the style's token effect to the HUD and the mini-tournament hears of them.
TEST_F(GameNavigationTest, AMiniTournamentsStyleDressesTheReelsAndASpinsTokensFlyInItsEffect) {
    using BrisenKovald::Enums::ItemClass;
    using BrisenKovald::Enums::ItemType;
    using Varko::MiniTournament::MiniTournamentTemplates;
    const std::string style = "Assets/Varko/MiniTournament/gold/";
    // The style's bundle has to be packed and written before the start, because the client loads
    // it on the way to the map.
    BundlePacker packer;
    for (const auto& [path, templatePath] : MiniTournamentTemplates::StyleTemplates()) {
        packer.AddTemplate(style + std::string(path) + ".prefab", std::string(templatePath));
    }
    packer.AddSprite(style + "Sprites/coin.png", EncodePng(2, 2));
    // The overrides replace the sprite of the Coin symbol alone. The reference must be the very
    // path under which the sprite was packed on the line before, or there would be nothing for it
    // to resolve to.
    packer.AddDataAsset(style + std::string(MiniTournamentTemplates::OVERRIDES_PATH),
                        Json{{"$type", "BanditSlotsOverrides"},
                             {"slotSpritesOverride",
                              {{{"type", static_cast<int>(BrisenKovald::Enums::BanditSlot::Coin)}, {"sprite", {{"$ref", style + "Sprites/coin.png"}}}}}}}
                            .dump());
    // The last part of the bundle's name is the name the tournament's item carries, "gold", which
    // is how the client arrives at minitournament/gold.
    externalBundles.emplace_back("minitournament/gold", packer.Pack());
    WriteBundles();
    // Writes the tournament's item with its token total, not with a gain. The log-in uses it with
    // 12 and the spin's answer with 16 under the same id 33, so the client has to work out the 4
    // tokens won.
    const auto miniTournament = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int32_t tokens) {
        auto& mini = Record(list, 33, ItemType::miniTournamentStarter);
        mini.set_name("gold");
        mini.set_num1(tokens);
        NamedInt(mini, "flags", 1);  // intro seen
    };
    StartToTheMap({TypeDescriptor(ItemType::miniTournamentStarter, ItemClass::miniTournament),
                   TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Coin,Bag,Attack,Energy")},
                  [miniTournament](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
                      miniTournament(list, 12);
                      Record(list, 30, ItemType::bandit).set_num1(10);
                  });
    // Nothing is awaited here: the bundle's load must already have ended by the time the start has
    // reached the map.
    ASSERT_TRUE(Logged("MiniTournament load bundle minitournament/gold: success")) << Dump();
    std::vector<std::int32_t> reported;
    Context().MiniTournament().EvScoreUpdated.Subscribe([&](std::int32_t tokens) { reported.push_back(tokens); });
    ASSERT_TRUE(ButtonOnTop("ButtonBandit")->Click());
    ASSERT_TRUE(Idle()) << Dump();

    const auto* reel = FindLive<Varko::Bandit::Drum>();
    ASSERT_NE(reel, nullptr) << Dump();
    // Gives "-" for a cell without a renderer or a sprite, so a missing picture shows up as a
    // failed comparison and not as a null access.
    const auto cell = [&](std::size_t i) {
        const auto* renderer = reel->Slots().at(i).Get();
        return renderer != nullptr && renderer->GetSprite() != nullptr ? renderer->GetSprite()->name : std::string("-");
    };
    // Index 0 of the strip is Coin and index 1 is Bag. Checking both shows that the override
    // reaches its own symbol and leaves the neighbour alone.
    EXPECT_EQ(cell(0), "coin") << "the style's coin on the strip's coin";
    EXPECT_NE(cell(1), "coin");

    ASSERT_TRUE(ButtonOnTop("ButtonRoll")->Click());
    const auto sentSpin = [&] {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == 30) return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(sentSpin)) << Dump();
    // The server's answer: 4 tokens more, then the result (coin, bag, coin: no line).
    com::brisenkovald::core::protocol::MsgItems::ItemList answer;
    answer.set_game_time(2000);
    answer.set_system_time(1'700'000'000'000);
    // The new total travels in the same list as the spin's result, so the client has both when it
    // shows the spin.
    miniTournament(answer, 16);
    auto* result = answer.add_notifies();
    result->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::BanditResult));
    for (const std::int32_t arg : {3, 2, 3, 0}) result->add_args(arg);
    peer->Send(answer);
    ASSERT_TRUE(RunUntil([&] { return FindLive<Varko::MiniTournament::MiniTournamentTokenFX>() != nullptr; })) << Dump();
    // This has to be checked as soon as the effect is found, while its tokens are still in flight.
    // After the landing the list is no longer empty.
    EXPECT_TRUE(reported.empty()) << "reported once the tokens have landed";
    EXPECT_TRUE(Logged("[MiniTournamentTokenFX][init]  animsAdded = 4"));
    EXPECT_FALSE(Logged("[MiniTournamentTokenFX] NO BAR ON SCENE")) << "the slot screen carries the style's icon";
    ASSERT_TRUE(RunUntil([&] { return Logged("[Bandit][OnSpinAnswer] mini tournament token effect showed"); })) << Dump();
    // The gain is reported once as 16 - 12 = 4, not as four reports of one token, and the stored
    // difference is back at 0 afterwards.
    EXPECT_EQ(reported, std::vector<std::int32_t>{4});
    EXPECT_EQ(Context().MiniTournament().LastScoreDiff(), 0);
    ASSERT_TRUE(RunUntil([&] { return Logged("[Bandit][UnblockAfterSpinDone]"); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return FindLive<Varko::MiniTournament::MiniTournamentTokenFX>() == nullptr; })) << "the effect goes";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The restart reclaims the contents (their bundles with them) and the next start goes home again;
// the touch blocker made once still blocks the transitions of the new session.
TEST_F(GameNavigationTest, TheRestartReclaimsTheContentsAndTheNextStartGoesHomeAgain) {
    StartToTheMap();
    ASSERT_TRUE(ButtonOnTop("ButtonBandit")->Click());
    ASSERT_TRUE(Idle()) << Dump();
    // The pointer is kept across the restart, to be compared with the blocker of the new session
    // and used again below. That works only because the blocker outlives the contents.
    Engine::GameObject* blocker = Navigation().TouchBlockerOrNull();
    ASSERT_NE(blocker, nullptr);

    // The restart comes while the slot screen lies over the map, so there are two contents and a
    // loaded location bundle to reclaim.
    Varko::Game::Restart(Varko::GameRestartReason::Cheat);
    ASSERT_TRUE(RunUntil([&] { return Logged("[NavigationManager] [Reset]"); })) << Dump();
    EXPECT_FALSE(Context().BundleManager().IsBundleLoaded("bandit_Harbour"));
    // The first start's line is still in the log, so the second start is recognised by the count.
    // Looking for the line alone would succeed at once.
    ASSERT_TRUE(RunUntil([&] { return CountLogged("Gameplay loop started") == 2; })) << Dump();
    Frame();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
    EXPECT_EQ(Navigation().TouchBlockerOrNull(), blocker);
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumNavigationTasks), 0);

    ASSERT_TRUE(ButtonOnTop("ButtonBandit")->Click());
    // No frame runs between the click and this check, so the blocker has to be up as soon as the
    // transition is asked for. It comes down again once the guard is clear.
    EXPECT_TRUE(blocker->ActiveSelf());
    ASSERT_TRUE(Idle()) << Dump();
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
