// The duel's invitation prompts over the scripted link, frame by frame: the delays, the shows per
// run, a busy moment and a zero first delay.

#include <gtest/gtest.h>

#include "core/views/framework/IViewContext.h"
#include "engine/scene/SceneManager.h"
#include "minigames/shuffle/ShuffleInviteController.h"
#include "minigames/shuffle/ShuffleTemplates.h"
#include "tests/minigames/shuffle/ShuffleFixture.h"
#include "widgets/WidgetContext.h"

namespace VarkoTest {
namespace {

/// The installed context: the fixture's counters, nothing else.
class CountersContext final : public Varko::Framework::IViewContext, public Varko::Framework::IWidgetContext {
public:
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return nullptr; }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return nullptr; }
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    // The counters are the one service handed out; every other getter returns null, so the code
    // under these tests has to do without them.
    Varko::Core::Counters* CountersOrNull() override { return counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }

    Varko::Core::Counters* counters = nullptr;
};

class ShuffleInvitesTest : public ShuffleTest {
protected:
    // The template is registered under the name the config then points to, and the counters are
    // set before the context is installed, so whatever reads the context finds them in place.
    ShuffleInvitesTest() {
        // The prompt counts itself among the notifications while it is open.
        Engine::Templates::Register("Test/ShuffleNotification", &Varko::Shuffle::ShuffleTemplates::BuildInviteNotification);
        config->ShuffleNotification.templatePath = "Test/ShuffleNotification";
        viewContext.counters = &counters;
        Varko::Framework::GameBehaviour::SetContext(&viewContext);
    }
    ~ShuffleInvitesTest() override {
        // The destructor body runs before the members are destroyed, so the global context pointer
        // is cleared while viewContext still exists.
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Engine::Templates::Unregister("Test/ShuffleNotification");
    }

    // The configuration goes in before the disabled duel item, so the invite settings are known by
    // the time the lobby state arrives.
    void Lobby(const std::string& section) {
        Start({Duel()});
        Configure(section);
        Send([](ItemList& list) { DuelItem(list, States::ShuffleFSM_disabled); });
    }
    CountersContext viewContext;

    [[nodiscard]] std::size_t Prompts() const {
        std::size_t count = 0;
        // The match is on the whole message and the log keeps growing, so the result is a total
        // since the start of the test, not since the last check.
        for (const auto& entry : log.entries) count += entry.message == "[PopUpFactory] [ShowShuffleInviteNotification]" ? 1 : 0;
        return count;
    }
};

TEST_F(ShuffleInvitesTest, FirstDelayThenTheRepeatDelayUpToTheLimit) {
    Lobby(R"({"enabled": true, "inviteEnabled": true, "inviteFirstDelayInSec": 30, "inviteDelayInSec": 300,
              "inviteMaxShowsPerSession": 2})");
    ASSERT_NE(shuffle.InviteControllerOrNull(), nullptr);
    Run(29.5, 0.5);
    EXPECT_EQ(Prompts(), 0U);
    Run(1.0, 0.5);
    EXPECT_EQ(Prompts(), 1U) << "30 s after the lobby";
    EXPECT_TRUE(Logged("[ShuffleInviteNotification] suggested opponent 2001")) << "a neighbour, never the player";
    Run(5, 0.5);
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumActiveNotifications), 0) << "closed by itself after 2 s";
    // The first prompt opens near 30 s and closes near 32 s, so the repeat is due near 332 s. This
    // step ends at 330.5 s, which would already show a second prompt if the delay ran from the
    // opening; the next step ends at 335.5 s.
    Run(295, 5);
    EXPECT_EQ(Prompts(), 1U);
    Run(5, 0.5);
    EXPECT_EQ(Prompts(), 2U) << "300 s after the first closed";
    Run(700, 10);
    EXPECT_EQ(Prompts(), 2U) << "two per run";
}

TEST_F(ShuffleInvitesTest, ABusyMomentSkipsThePrompt) {
    Lobby(R"({"enabled": true, "inviteEnabled": true, "inviteFirstDelayInSec": 30, "inviteDelayInSec": 300,
              "inviteMaxShowsPerSession": 2})");
    counters.SetValue(Varko::Core::CounterID::NumActiveNotifications, 1);
    Run(31, 0.5);
    EXPECT_EQ(Prompts(), 0U);
    counters.SetValue(Varko::Core::CounterID::NumActiveNotifications, 0);
    // The attempt skipped near 30 s starts another 30 s wait, so the next one falls near 60 s.
    // Falling back to the 300 s repeat delay would leave the last check, at 62 s, without a
    // prompt.
    Run(29, 0.5);
    EXPECT_EQ(Prompts(), 0U) << "a new full first delay";
    Run(2, 0.5);
    EXPECT_EQ(Prompts(), 1U);
}

TEST_F(ShuffleInvitesTest, AZeroFirstDelayWithADuelRunningCountsOneShow) {
    Start({Duel()});
    Configure(R"({"enabled": true, "inviteEnabled": true, "inviteFirstDelayInSec": 0, "inviteDelayInSec": 300,
                  "inviteMaxShowsPerSession": 2})");
    // The duel is already in a round when the delay of 0 runs out. The limit of 2 leaves room for
    // a second show, so a count of 1 comes from the controller and not from the limit.
    Send([](ItemList& list) { DuelItem(list, States::ShuffleFSM_gameRound, kEnemy); });
    ASSERT_NE(shuffle.InviteControllerOrNull(), nullptr);
    EXPECT_EQ(shuffle.InviteControllerOrNull()->ShowsCount(), 1);
}

}  // namespace
}  // namespace VarkoTest
