// The challenge windows in the composed client: the style's bundles carry the program's window
// templates, the map's HUD shows the challenge's badge once its bundle is in, the HUD header's
// reward window and the offer scheduler's challenge offer open from them; the challenge's slot
// navigation shows the challenge slot screen.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "assets/bundles/BundleManager.h"
#include "challenges/challenge/ChallengesImpl.h"
#include "challenges/challenge/templates/ChallengeTemplates.h"
#include "challenges/challenge/views/ChallengeBadgesContainer.h"
#include "challenges/challenge/views/ChallengePlayOffer.h"
#include "challenges/challenge/views/ChallengeRewardScreen.h"
#include "core/counters/Counters.h"
#include "core/items.pb.h"
#include "engine/ui/Button.h"
#include "hud/navigation/NavigationManager.h"
#include "slot/challenge/BanditChallenge.h"
#include "slot/machine/BanditManager.h"
#include "slot/screen/BanditTemplates.h"
#include "game/OfferWindows.h"
#include "locations/model/ILocationPopUps.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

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
    static constexpr std::int32_t kMachine = 303;

    ChallengeScreensWiringTest() {
        for (const char* part : {"bulk", "badge", "offer"}) {
            BundlePacker packer;
            for (const auto& window : Varko::Challenge::ChallengeTemplates::StyleTemplates()) {
                if (window.bundlePart == part) {
                    packer.AddTemplate("Assets/Varko/Challenges/pirates/" + std::string(window.path) + ".prefab", std::string(window.templatePath));
                }
            }
            // As the dev server's style: its slot screen is the program's challenge slot screen.
            if (std::string_view(part) == "bulk") {
                packer.AddTemplate("Assets/Varko/Challenges/pirates/Bandit/Bandit.prefab", Varko::Bandit::BanditTemplates::CHALLENGE_SCREEN);
            }
            externalBundles.emplace_back("challenges/pirates/" + std::string(part), packer.Pack());
        }
        WriteBundles();
        descriptors = Descriptors({TypeDescriptor(ItemType::challenge, ItemClass::challenge).Flag("active", true),
                                   TypeDescriptor(ItemType::challengeLocation, ItemClass::challengeLocation),
                                   TypeDescriptor(ItemType::challengeReward, ItemClass::challengeReward),
                                   TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Coin,Bag,Energy")});
        initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
            auto& challenge = Record(list, 300, ItemType::challenge);
            challenge.set_name("pirates");
            NamedInt(challenge, "cid", 7);
            NamedLong(challenge, "timeTo", 90'000'000);
            NamedInt(Record(list, 301, ItemType::challengeLocation), "cid", 7);
            auto& reward = Record(list, 302, ItemType::challengeReward);
            NamedInt(reward, "cid", 7);
            NamedInt(reward, "nextScores", 100);
            // The challenge's slot machine: coins per bet, its own strip.
            auto& machine = Record(list, kMachine, ItemType::bandit);
            machine.set_num1(10);
            machine.set_num2(1);
            NamedInt(machine, "cid", 7);
            NamedInt(machine, "priceType", static_cast<std::int32_t>(ItemType::coins));
            NamedInt(machine, "priceNum", 100);
            for (const std::int32_t symbol : {3, 2, 5, 6}) machine.add_nums(symbol);
        };
    }

    template <typename T>
    T* Find() {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            if (root->IsDestroyRequested()) continue;
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }
};

TEST_F(ChallengeScreensWiringTest, TheBadgeTheRewardWindowAndTheOfferComeFromTheStylesBundles) {
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    ASSERT_TRUE(RunUntil([this] {
        auto* badges = Find<Varko::Challenge::View::ChallengeBadgesContainer>();
        return badges != nullptr && badges->GetBadgeByAspectOrNull(ChallengeId(7)) != nullptr;
    })) << Dump();

    // The challenge's screens load its bulk bundle; the header's reward window needs it.
    bool loaded = false;
    Context().BundleManager().LoadBundle("challenges/pirates/bulk", [&](const auto& result) { loaded = result.Success(); });
    ASSERT_TRUE(RunUntil([&] { return loaded; })) << Dump();
    Context().ShowChallengeRewardPopup(Context().Challenges(), ChallengeId(7));
    EXPECT_NE(Find<Varko::Challenge::View::ChallengeRewardScreen>(), nullptr);

    // The start-up loaded the never-played challenge's offer bundle: the scheduler may show it.
    NoLocationPopUps locationPopUps;
    Varko::Core::OfferWindows windows(Context(), locationPopUps);
    EXPECT_TRUE(windows.CanShow(Varko::Offers::OfferWidget::ChallengeOffer));
    EXPECT_NE(windows.Show(Varko::Offers::OfferWidget::ChallengeOffer).Get(), nullptr);
    auto* offer = Find<Varko::Challenge::View::ChallengePlayOffer>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Id(), ChallengeId(7));
    EXPECT_FALSE(Logged("Unexpected ItemClass"));
}

// The challenge module's navigation into its slot machine pushes the style's slot screen, which
// plays the challenge's own machine: a tap spins it, the result shows, back leaves it.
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
    const auto spun = [&] {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == kMachine) return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(spun)) << "the challenge's machine is spun" << Dump();
    com::brisenkovald::core::protocol::MsgItems::ItemList answer;
    auto* result = answer.add_notifies();
    result->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::ChallengeBanditResult));
    result->set_item(static_cast<std::int32_t>(ItemType::coins));
    result->set_arg1(7);
    result->set_arg2(1);
    for (const std::int32_t arg : {2, 2, 2, 5, 5}) result->add_args(arg);
    peer->Send(answer);
    ASSERT_TRUE(RunUntil([&] { return !screen->IsSpinning() && Logged("[BanditChallenge][ShowWinAnimation]"); })) << Dump();
    EXPECT_TRUE(Logged("[BanditChallenge]WinCombination:Bag | Bag | Bag | "));
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumImportantAnimations), 0);

    Engine::GameObject* back = top->Find("ButtonBack");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == depth; })) << Dump();
    EXPECT_EQ(Context().Challenges().LastNavigatedTo(), ChallengeId::Zero);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
