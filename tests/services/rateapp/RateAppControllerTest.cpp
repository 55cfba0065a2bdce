/*
 * Checks when RateAppController asks for a rating, using a fake location source, in-memory
 * configuration and storage, and a show callback that only counts. A pass first asks whether the
 * prompt may be shown and, if so, shows it; the asking itself moves the controller's state, since
 * a newly reached location is answered with false once. What was prompted or rated is read back
 * from storage under the controller's own keys.
 */
#include "services/rateapp/RateAppController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/bundles/AssetNotFoundException.h"
#include "core/client/ServerClient.h"
#include "assets/config/ConfigManager.h"
#include "services/screentime/ILocationProgress.h"
#include "engine/Application.h"
#include "engine/ui/Button.h"
#include "server/facade/Server.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/rateapp/RateAppButton.h"
#include "services/rateapp/RateAppConfig.h"
#include "services/storage/MemoryStorage.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/assets/InMemoryAssets.h"

namespace {

using Varko::RateApp::RateAppController;

// Progress the test sets by hand through last, which starts at -1, below the locations used in the
// tests.
class Locations final : public Varko::Framework::ILocationProgress {
public:
    std::int32_t LastLocation() const override { return last; }
    std::int32_t ActiveLocation() const override { return 0; }
    std::string GetLocationName(std::int32_t) const override { return {}; }
    std::int32_t last = -1;
};

class RateAppControllerTest : public VarkoTest::EngineTest {
protected:
    // The controller member already exists when the configuration is stored here, so this setup
    // works only while the controller looks it up on demand and not in its constructor.
    RateAppControllerTest() {
        auto config = std::make_shared<Varko::RateApp::RateAppConfig>();
        config->locations = {3, 7};
        assets.Put("Assets/Configs/RateAppConfig.asset", config);
    }
    /// One scheduler pass: the test, then (when it passes) the show.
    bool SchedulerPass() {
        // Call this once per pass: the answer depends on earlier calls, so an extra call would use
        // up the false that a new location gives first.
        if (!controller.CanShowRateAppWindow()) return false;
        controller.TryShowRateApp();
        return true;
    }

    Varko::Testing::InMemoryAssets assets;
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
        clock};
    // Declaration order matters from here down: the configuration manager refers to the assets and
    // the client, and the controller to the storage, the manager and the locations, so each must
    // be built before its user.
    Varko::Core::ConfigManager configManager{assets, client};
    Varko::Services::MemoryStorage storage;
    Locations locations;
    int shown = 0;
    // The callback runs onShow before it returns, so the prompt counts as shown within the same
    // pass and the next pass can be judged at once.
    RateAppController controller{storage,
                                 [this](std::function<void()> onShow) {
                                     ++shown;
                                     onShow();
                                 },
                                 configManager, locations};
};

TEST_F(RateAppControllerTest, MilestoneSequenceWithLocationsThreeAndSeven) {
    std::vector<bool> answers;
    // Three equal values in a row bring out the three states of a milestone: just reached, due,
    // and already prompted. The values 4, 5 and 6 lie between milestones and must stay silent.
    for (const std::int32_t last : {0, 1, 2, 3, 3, 3, 4, 5, 6, 7, 7, 7}) {
        locations.last = last;
        answers.push_back(SchedulerPass());
    }
    // Location 3: false once, then true; after the prompt false until 7 (false once, then true).
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, false, true, false, false, false, false, false, true, false}));
    EXPECT_EQ(shown, 2);
    // The key is spelled as the controller writes it. With another spelling the read would fall
    // back to -1.
    EXPECT_EQ(storage.GetInt("RateAppLoction", -1), 7);
}

TEST_F(RateAppControllerTest, TwoMilestonesAtOnceShowOnePrompt) {
    // Location 8 lies past both milestones, 3 and 7. One prompt settles the two of them, and the
    // stored value is the location reached, 8, not the milestone 7.
    locations.last = 8;
    EXPECT_FALSE(SchedulerPass());
    EXPECT_TRUE(SchedulerPass());
    EXPECT_FALSE(SchedulerPass());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(storage.GetInt("RateAppLoction", -1), 8);
}

TEST_F(RateAppControllerTest, RateButtonStopsThePromptForGoodAndOpensTheReviewPage) {
    auto env = std::make_shared<Varko::Services::MobileEnvironmentApi>("game.example", 7000);
    env->AppReviewUrl = "market://details?id=example";
    controller.Initialize(env);
    Varko::RateApp::RateAppButton::SetController(&controller);
    auto* object = Engine::GameObject::Create("Rate");
    auto* button = object->AddComponent<Engine::Button>();
    object->AddComponent<Varko::RateApp::RateAppButton>();
    button->Click();
    // The button class keeps this pointer statically, while the controller dies with the fixture,
    // so it must be cleared before the test ends.
    Varko::RateApp::RateAppButton::SetController(nullptr);

    EXPECT_EQ(storage.GetInt("RateApp", 0), 1);
    ASSERT_FALSE(Engine::Application::OpenedURLs().empty());
    EXPECT_EQ(Engine::Application::OpenedURLs().back(), "market://details?id=example");
    // Location 3 would normally give false and then true. The second false shows that the stored
    // rating flag holds the prompt back.
    locations.last = 3;
    EXPECT_FALSE(SchedulerPass());
    EXPECT_FALSE(SchedulerPass());
}

TEST_F(RateAppControllerTest, MissingConfigurationThrowsWhenItIsNeeded) {
    // Removing the asset now is early enough, because no call has been made on the controller yet
    // that could have loaded it.
    assets.Remove("Assets/Configs/RateAppConfig.asset");
    locations.last = 3;
    EXPECT_FALSE(controller.CanShowRateAppWindow());  // a new location: no lookup yet
    EXPECT_THROW((void)controller.CanShowRateAppWindow(), Varko::Framework::Bundles::AssetNotFoundException);
}

}  // namespace
