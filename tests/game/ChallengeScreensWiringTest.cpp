// The challenge windows in the composed client: the style's bundles carry the program's window
// templates, the map's HUD shows the challenge's badge once its bundle is in, the HUD header's
// reward window and the offer scheduler's challenge offer open from them.

#include <gtest/gtest.h>

#include <string>

#include "assets/bundles/BundleManager.h"
#include "challenges/challenge/ChallengesImpl.h"
#include "challenges/challenge/templates/ChallengeTemplates.h"
#include "challenges/challenge/views/ChallengeBadgesContainer.h"
#include "challenges/challenge/views/ChallengePlayOffer.h"
#include "challenges/challenge/views/ChallengeRewardScreen.h"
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
    ChallengeScreensWiringTest() {
        for (const char* part : {"bulk", "badge", "offer"}) {
            BundlePacker packer;
            for (const auto& window : Varko::Challenge::ChallengeTemplates::StyleTemplates()) {
                if (window.bundlePart == part) {
                    packer.AddTemplate("Assets/Varko/Challenges/pirates/" + std::string(window.path) + ".prefab", std::string(window.templatePath));
                }
            }
            externalBundles.emplace_back("challenges/pirates/" + std::string(part), packer.Pack());
        }
        WriteBundles();
        descriptors = Descriptors({TypeDescriptor(ItemType::challenge, ItemClass::challenge).Flag("active", true),
                                   TypeDescriptor(ItemType::challengeLocation, ItemClass::challengeLocation),
                                   TypeDescriptor(ItemType::challengeReward, ItemClass::challengeReward)});
        initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
            auto& challenge = Record(list, 300, ItemType::challenge);
            challenge.set_name("pirates");
            NamedInt(challenge, "cid", 7);
            NamedLong(challenge, "timeTo", 90'000'000);
            NamedInt(Record(list, 301, ItemType::challengeLocation), "cid", 7);
            auto& reward = Record(list, 302, ItemType::challengeReward);
            NamedInt(reward, "cid", 7);
            NamedInt(reward, "nextScores", 100);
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

}  // namespace
}  // namespace VarkoTest
