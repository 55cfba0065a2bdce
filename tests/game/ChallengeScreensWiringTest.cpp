// The challenge windows in the composed client: the style's bundles carry the program's window
// templates, the map's HUD shows the challenge's badge once its bundle is in, the HUD header's
// reward window and the offer scheduler's challenge offer open from them; the challenge's slot
// navigation shows the challenge slot screen.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "assets/bundles/BundleManager.h"
#include "assets/text/TextFormatEntity.h"
#include "challenges/challenge/ChallengesImpl.h"
#include "challenges/challenge/location/ChallengeBuildHud.h"
#include "challenges/challenge/location/ChallengeLocation.h"
#include "challenges/challenge/templates/ChallengeTemplates.h"
#include "challenges/challenge/views/ChallengeBadgesContainer.h"
#include "challenges/challenge/views/ChallengeBattlePassPurchasePopup.h"
#include "challenges/challenge/views/ChallengeBonusView.h"
#include "challenges/challenge/views/ChallengePlayOffer.h"
#include "challenges/challenge/views/ChallengeRewardLevelWidget.h"
#include "challenges/challenge/views/ChallengeRewardScreen.h"
#include "challenges/challenge/views/ChallengeRewardScrollElement.h"
#include "challenges/challenge/views/ChallengeRewardWidget.h"
#include "challenges/leaderboard/view/LeaderboardScreen.h"
#include "challenges/leaderboard/view/NavigateToChallengeLeaderboard.h"
#include "core/counters/Counters.h"
#include "core/items.pb.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "hud/HudViewContext.h"
#include "hud/bars/CoinsCounter.h"
#include "hud/challenge/ChallengeHeader.h"
#include "hud/challenge/RewardsChallengeBar.h"
#include "hud/navigation/NavigationManager.h"
#include "slot/challenge/BanditChallenge.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioPlayer.h"
#include "slot/screen/RotationSound.h"
#include "slot/machine/BanditManager.h"
#include "slot/screen/BanditTemplates.h"
#include "game/OfferWindows.h"
#include "locations/build/BuildWidget.h"
#include "locations/field/FieldController.h"
#include "locations/model/ILocationPopUps.h"
#include "tests/game/ChallengeWorld.h"
#include "tests/game/FieldBundle.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/support/images/TestPng.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using Varko::Features::ChallengeId;

class NoLocationPopUps final : public Varko::Locations::ILocationPopUps {
public:
    void ShowAutocollectVipLocationBonusPopup(const std::vector<Varko::Locations::LocationReward>&,
                                              const std::vector<BrisenKovald::Server::ItemOrBonus>&) override {}
    void ShowNoLocationShieldsPopUp() override {}
    void ShowWaitForEndShieldsPopUp() override {}
    void ShowActivateLocationShieldsPopUp() override {}
};

class ChallengeScreensWiringTest : public GameTest {
protected:
    static constexpr std::int32_t kMachine = ChallengeWorld::kMachine;

    ChallengeScreensWiringTest() {
        // As the dev server's style, with its bonus art: a sprite for the challenge-token factor.
        ChallengeWorld::AddBundles(externalBundles, [](BundlePacker& packer) {
            const std::string sprite = "Assets/Varko/Challenges/pirates/Bonus/token_factor.png";
            packer.AddSprite(sprite, EncodePng(2, 2));
            packer.AddDataAsset(
                "Assets/Varko/Challenges/pirates/" + std::string(Varko::Challenge::View::ChallengeBonusView::BONUSES_ASSET),
                Json{{"$type", "BonusSpriteContainer"},
                     {"items", {{{"bonusType", static_cast<int>(BrisenKovald::Enums::BonusType::ChallengeTokenFactor)},
                                 {"sprite", {{"$ref", sprite}}}}}}}
                    .dump());
        });
        WriteBundles();
        descriptors = Descriptors({TypeDescriptor(ItemType::challenge, ItemClass::challenge).Flag("active", true),
                                   TypeDescriptor(ItemType::challengeLocation, ItemClass::challengeLocation),
                                   TypeDescriptor(ItemType::challengeReward, ItemClass::challengeReward),
                                   TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Coin,Bag,Energy")});
        initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) { ChallengeWorld::Records(list); };
    }

    /// The challenge's slot machine answers a spin: three of `symbol`, `tokens` tokens won and
    /// `scores` tournament points.
    void AnswerSpin(std::int32_t symbol, std::int32_t tokens, std::int32_t scores = 0) {
        com::brisenkovald::core::protocol::MsgItems::ItemList answer;
        auto* result = answer.add_notifies();
        result->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::ChallengeBanditResult));
        result->set_item(static_cast<std::int32_t>(ItemType::coins));
        result->set_arg1(7);
        result->set_arg2(1);
        result->set_arg4(scores);
        for (const std::int32_t arg : {symbol, symbol, symbol, tokens, tokens}) result->add_args(arg);
        peer->Send(answer);
    }
    /// Starts the game and enters challenge 7's location from the map: its screen, or null when it
    /// did not come.
    Varko::Challenge::ChallengeLocation* EnterTheLocation() {
        StartGame();
        auto& navigation = Context().NavigationManager();
        const auto settled = [&](std::size_t depth) {
            return RunUntil([&] { return Started() && !navigation.NavigationGuard() && navigation.ContentStack().size() == depth; });
        };
        if (!settled(1) || !Context().Challenges().NavigateToLocation(ChallengeId(7)).IsRunning() || !settled(2)) return nullptr;
        Frame();
        return FindLive<Varko::Challenge::ChallengeLocation>();
    }
    [[nodiscard]] bool MachineSpun() const {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == kMachine) return true;
        }
        return false;
    }
};

TEST_F(ChallengeScreensWiringTest, TheBadgeTheRewardWindowAndTheOfferComeFromTheStylesBundles) {
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    ASSERT_TRUE(RunUntil([this] {
        auto* badges = FindLive<Varko::Challenge::View::ChallengeBadgesContainer>();
        return badges != nullptr && badges->GetBadgeByAspectOrNull(ChallengeId(7)) != nullptr;
    })) << Dump();

    // The challenge's screens load its bulk bundle; the header's reward window needs it.
    bool loaded = false;
    Context().BundleManager().LoadBundle("challenges/pirates/bulk", [&](const auto& result) { loaded = result.Success(); });
    ASSERT_TRUE(RunUntil([&] { return loaded; })) << Dump();
    ASSERT_NE(Varko::Hud::HudContextOrNull(), nullptr);
    Varko::Hud::HudContextOrNull()->ShowChallengeRewardPopup(Context().Challenges(), ChallengeId(7));
    auto* rewards = FindLive<Varko::Challenge::View::ChallengeRewardScreen>();
    ASSERT_NE(rewards, nullptr);
    // Its rows show their cells' locks and their level's mark as their flags say.
    Varko::Challenge::View::ChallengeRewardScrollElement* row = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (row = rewards->GetGameObject().GetComponentInChildren<Varko::Challenge::View::ChallengeRewardScrollElement>()) != nullptr;
    })) << Dump();
    Frame();
    for (auto* cell : {row->regularReward.Get(), row->premiumReward.Get()}) {
        EXPECT_EQ(Seen(*cell->GetGameObject().Find("Lock")), cell->animator->GetBool("locked"));
        EXPECT_EQ(Seen(*cell->GetGameObject().Find("Check")), cell->animator->GetBool("claimed"));
    }
    Engine::GameObject& level = row->levelWidget->GetGameObject();
    EXPECT_EQ(Seen(*level.Find("Current")), row->levelWidget->animator->GetBool("isCurrent"));

    // The start-up loaded the never-played challenge's offer bundle: the scheduler may show it.
    NoLocationPopUps locationPopUps;
    Varko::Core::OfferWindows windows(Context(), locationPopUps);
    EXPECT_TRUE(windows.CanShow(Varko::Offers::OfferWidget::ChallengeOffer));
    EXPECT_NE(windows.Show(Varko::Offers::OfferWidget::ChallengeOffer).Get(), nullptr);
    auto* offer = FindLive<Varko::Challenge::View::ChallengePlayOffer>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Id(), ChallengeId(7));
    EXPECT_FALSE(Logged("Unexpected ItemClass"));
}

// The header's reward window is a window: seen and pressable once shown; its close without a
// battle pass offers the pass first, and declining it hides the window (no press taken while it
// hides) before it goes.
TEST_F(ChallengeScreensWiringTest, TheRewardWindowShowsAndItsCloseHidesItBeforeItGoes) {
    // In the challenge, as the header that opens it is.
    ASSERT_NE(EnterTheLocation(), nullptr) << Dump();
    Varko::Hud::HudContextOrNull()->ShowChallengeRewardPopup(Context().Challenges(), ChallengeId(7));
    Engine::Ref<Varko::Challenge::View::ChallengeRewardScreen> screen(FindLive<Varko::Challenge::View::ChallengeRewardScreen>());
    ASSERT_NE(screen.Get(), nullptr);
    Engine::GameObject& root = screen->GetGameObject();
    ASSERT_TRUE(RunUntil([&] { return Logged("[WindowBaseView Start] RewardScreen(Clone)"); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return GroupShown(&root); })) << Dump();

    ASSERT_TRUE(root.Find("ButtonClose")->GetComponent<Engine::Button>()->Click());
    Varko::Challenge::View::ChallengeBattlePassPurchasePopup* offer = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (offer = FindLive<Varko::Challenge::View::ChallengeBattlePassPurchasePopup>()) != nullptr && GroupShown(&offer->GetGameObject()); }))
        << "the first close offers the pass" << Dump();
    ASSERT_TRUE(offer->GetGameObject().Find("ButtonClose")->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return FindLive<Varko::Challenge::View::ChallengeBattlePassPurchasePopup>() == nullptr; }, 0.05)) << Dump();
    Frame(0.05);
    ASSERT_NE(screen.Get(), nullptr) << "declined: the reward window hides before it goes";
    EXPECT_FALSE(Engine::CanvasGroup::AllowsRaycasts(root));
    EXPECT_FALSE(root.Find("ButtonClose")->GetComponent<Engine::Button>()->Click()) << "a hiding window takes no press";
    ASSERT_TRUE(RunUntil([&] { return screen.Get() == nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[PopUp] closed RewardScreen(Clone)"));
}

// The challenge module's navigation into its slot machine pushes the style's slot screen, which
// plays the challenge's own machine: a tap spins it, the result shows, back leaves it. The reels'
// rotation sound plays from the answer, fading out over 3 s, and stops with the reels; the win's
// tournament points show in the tournament's score effect.
TEST_F(ChallengeScreensWiringTest, TheChallengesSlotNavigationShowsTheChallengeSlotScreenThatSpinsItsMachine) {
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Logged("Gameplay loop started"); })) << Dump();
    ASSERT_TRUE(RunUntil([this] { return Context().Bandit().HasAspect(ChallengeId(7)); })) << Dump();
    Varko::Navigation::NavigationManager& navigation = Context().NavigationManager();
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard(); })) << Dump();
    const std::size_t depth = navigation.ContentStack().size();
    ASSERT_GE(depth, 1U) << "the map is in";

    ASSERT_TRUE(Context().Challenges().NavigateToBandit(ChallengeId(7)));
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard(); })) << Dump();
    ASSERT_EQ(navigation.ContentStack().size(), depth + 1) << Dump();
    Engine::GameObject* top = navigation.ContentStack().back().contentObject.Get();
    ASSERT_NE(top, nullptr);
    auto* screen = top->GetComponent<Varko::Bandit::BanditChallenge>();
    ASSERT_NE(screen, nullptr) << "the style's slot screen: " << top->Name();
    EXPECT_EQ(screen->Challenge(), ChallengeId(7));
    EXPECT_EQ(Context().Challenges().LastNavigatedTo(), ChallengeId(7));

    Engine::GameObject* roll = top->Find("ButtonRoll");
    ASSERT_NE(roll, nullptr);
    ASSERT_TRUE(roll->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([this] { return MachineSpun(); })) << "the challenge's machine is spun" << Dump();
    const auto* rotation = Context().Audio().SfxManager()->FindAudioEvent(Varko::Bandit::RotationSound::SOUND);
    ASSERT_NE(rotation, nullptr) << "the base bundle's effects bank has it";
    const auto rotationPlayer = [&] { return Context().Audio().SfxManager()->FindAudioPlayer(rotation->audioClip); };
    AnswerSpin(2, 5, 20);
    ASSERT_TRUE(RunUntil([&] { return rotationPlayer() != nullptr; })) << "the answer plays the rotation sound" << Dump();
    EXPECT_EQ(rotationPlayer()->GetMode(), Varko::Audio::AudioPlayer::Mode::FadeOut);
    EXPECT_FLOAT_EQ(rotationPlayer()->FadeDuration(), 3.0F);
    ASSERT_TRUE(RunUntil([&] { return Logged("[BanditChallenge][ShowWinAnimation]"); })) << Dump();
    EXPECT_EQ(rotationPlayer(), nullptr) << "the reels' stop deactivates it";
    ASSERT_TRUE(RunUntil([&] { return !screen->IsSpinning(); })) << Dump();
    EXPECT_TRUE(Logged("[BanditChallenge]WinCombination:Bag | Bag | Bag | "));
    EXPECT_TRUE(Logged("[BanditChallenge][ShowWinAnimation] tournament scores = 20")) << Dump();
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumImportantAnimations), 0);

    Engine::GameObject* back = top->Find("ButtonBack");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == depth; })) << Dump();
    EXPECT_EQ(Context().Challenges().LastNavigatedTo(), ChallengeId::Zero);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// Both challenge screens carry the HUD's header: it shows the challenge's tokens and reward track,
// the token flights find it by its tag, and a slot win's tokens are counted on it.
TEST_F(ChallengeScreensWiringTest, TheChallengeScreensCarryTheHeaderThatCountsATokenWin) {
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Logged("Gameplay loop started"); })) << Dump();
    ASSERT_TRUE(RunUntil([this] { return Context().Bandit().HasAspect(ChallengeId(7)); })) << Dump();
    auto& navigation = Context().NavigationManager();
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == 1; })) << Dump();
    const auto headerOnTop = [&]() -> Varko::Hud::ChallengeHeader* {
        Engine::GameObject* top = navigation.ContentStack().back().contentObject.Get();
        auto* header = top != nullptr ? top->GetComponentInChildren<Varko::Hud::ChallengeHeader>() : nullptr;
        // The one the effects find: the screens below are disabled.
        EXPECT_EQ(Engine::GameObject::FindWithTag("Varko/UI/ChallengeHeader"), header != nullptr ? &header->GetGameObject() : nullptr);
        return header;
    };

    ASSERT_TRUE(Context().Challenges().NavigateToLocation(ChallengeId(7)).IsRunning());
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == 2; })) << Dump();
    Frame();
    Varko::Hud::ChallengeHeader* onLocation = headerOnTop();
    ASSERT_NE(onLocation, nullptr) << Dump();
    EXPECT_EQ(onLocation->ShownChallenge(), ChallengeId(7));
    EXPECT_EQ(onLocation->tokensCounter.Get()->NewCount(), 30) << "the location record's tokens";
    EXPECT_EQ(onLocation->rewardsBar.Get()->CountTo(), 100) << "the reward track up to the next score";

    // The location's slot button: the slot screen on top has its own header.
    ASSERT_TRUE(Context().Challenges().NavigateToBandit(ChallengeId(7)));
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == 3; })) << Dump();
    Frame();
    Varko::Hud::ChallengeHeader* onSlot = headerOnTop();
    ASSERT_NE(onSlot, nullptr) << Dump();
    ASSERT_NE(onSlot, onLocation);
    EXPECT_EQ(onSlot->ShownChallenge(), ChallengeId(7));
    Varko::Hud::CoinsCounter* tokens = onSlot->tokensCounter.Get();
    EXPECT_EQ(tokens->NewCount(), 30);

    Engine::GameObject* roll = navigation.ContentStack().back().contentObject.Get()->Find("ButtonRoll");
    ASSERT_NE(roll, nullptr);
    ASSERT_TRUE(roll->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([this] { return MachineSpun(); })) << Dump();
    AnswerSpin(2, 5);
    ASSERT_TRUE(RunUntil([&] { return Logged("[ChallengeHeader][AddCountAnimated] total 0 + 5"); })) << Dump();
    EXPECT_EQ(tokens->NewCount(), 35) << "the win's tokens are counted on the slot screen's header";
    EXPECT_EQ(onLocation->tokensCounter.Get()->NewCount(), 30);
    EXPECT_FALSE(Logged("[ChallengeHeader] [Awake] no challenge module"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The location's back button leaves the challenge: the screen goes, the map is back on top and
// the challenge is no longer the one the player is in.
TEST_F(ChallengeScreensWiringTest, TheLocationsBackButtonLeavesTheChallenge) {
    Varko::Challenge::ChallengeLocation* location = EnterTheLocation();
    ASSERT_NE(location, nullptr) << Dump();
    auto& navigation = Context().NavigationManager();
    Engine::GameObject* back = location->GetGameObject().Find("ButtonBack");
    ASSERT_NE(back, nullptr) << "the location's way out";
    ASSERT_TRUE(back->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == 1; })) << Dump();
    EXPECT_TRUE(Logged("[Challenges] [OnChallengeExit] id: #7")) << Dump();
    EXPECT_EQ(Context().Challenges().LastNavigatedTo(), ChallengeId::Zero);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

TEST_F(ChallengeScreensWiringTest, TheLocationShowsTheChallengesFieldItsWidgetsAndSendsABuild) {
    Varko::Challenge::ChallengeLocation* location = EnterTheLocation();
    ASSERT_NE(location, nullptr) << Dump();
    auto& navigation = Context().NavigationManager();
    EXPECT_EQ(Context().Challenges().LastNavigatedTo(), ChallengeId(7));
    ASSERT_TRUE(location->Field) << "the style's field came with the navigation";
    const auto* first = location->Field->SlotOrNull(Varko::Locations::FieldItemPosition{1});
    const auto* second = location->Field->SlotOrNull(Varko::Locations::FieldItemPosition{2});
    ASSERT_TRUE(first != nullptr && first->Used && second != nullptr && second->Used) << Dump();
    EXPECT_EQ(first->Desc.Level.value, 1) << "level 3: the first stage with two decorations";
    EXPECT_EQ(second->Desc.Level.value, 1);
    const std::vector<Engine::GameObject*> widgets = location->challengeBuildHud->Widgets();
    ASSERT_EQ(widgets.size(), 2u);

    // A bonus icon inside the challenge takes the style's art from the loaded bulk bundle.
    Engine::GameObject* icon = Engine::GameObject::Create("BonusIcon", &location->GetGameObject());
    icon->SetActive(false);
    auto* view = icon->AddComponent<Varko::Challenge::View::ChallengeBonusView>();
    view->iconImage = icon->AddComponent<Engine::Image>();
    view->bonusType = BrisenKovald::Enums::BonusType::ChallengeTokenFactor;
    icon->SetActive(true);
    ASSERT_NE(view->iconImage->GetSprite(), nullptr) << Dump();
    EXPECT_FLOAT_EQ(view->iconImage->GetSprite()->width, 2.0F) << "the bundle's sprite";

    // A tap on the second widget is the location item's build action with the slot's index.
    widgets[1]->GetComponent<Varko::Locations::BuildWidget>()->OnClick();
    const auto sent = [&] {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == 301) return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(sent)) << Dump();

    // The location's leaderboard button: the challenge's single board, without the tab row.
    const std::size_t depth = navigation.ContentStack().size();
    Engine::GameObject* leaderboardButton = location->GetGameObject().Find("ButtonLeaderboard");
    ASSERT_NE(leaderboardButton, nullptr);
    leaderboardButton->GetComponent<Varko::Leaderboard::NavigateToChallengeLeaderboard>()->Trigger();
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == depth + 1; })) << Dump();
    auto* board = navigation.ContentStack().back().contentObject.Get()->GetComponent<Varko::Leaderboard::LeaderboardScreen>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->BoardId().Packed, 50331655);
    EXPECT_FALSE(board->toggles.Get()->ActiveSelf());
    ASSERT_TRUE(navigation.NavigateBack().IsRunning());
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == depth; })) << Dump();

    // Back home: the challenge is no longer the one the player is in.
    Engine::Ref<Engine::GameObject> fieldObject(location->FieldObject.Get());
    ASSERT_TRUE(navigation.NavigateBack().IsRunning());
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard(); })) << Dump();
    Frame();
    EXPECT_FALSE(fieldObject);
    EXPECT_EQ(Context().Challenges().LastNavigatedTo(), ChallengeId::Zero);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
