// Screens that open as windows in the composed client without being a window view themselves: the
// daily bonus screen and the team race's place notices. Each is seen and takes presses only once
// shown, takes none while it hides, and is gone once closed.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "challenges/competition/view/CompetitionTemplates.h"
#include "core/counters/Counters.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "progression/dailybonus/DailyBonusController.h"
#include "progression/dailybonus/view/DailyBonusScreen.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;

constexpr std::int32_t kBonusItem = 300;
constexpr std::int32_t kArmed = 5901;

/// Taking presses as the engine raycasts them (the canvas groups up from the object).
bool Pressable(const Engine::GameObject& object) {
    return object.ActiveInHierarchy() && Engine::CanvasGroup::AllowsInteraction(object) && Engine::CanvasGroup::AllowsRaycasts(object);
}
bool Visible(const Engine::GameObject& object) { return object.ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(object) > 0.0F; }

class GameScreenWindowsTest : public GameTest {
protected:
    /// An item list from the game server.
    void Send(const std::function<void(MsgItems::ItemList&)>& fill) {
        MsgItems::ItemList list;
        fill(list);
        peer->Send(list);
    }
    [[nodiscard]] int Counter(Varko::Core::CounterID id) const { return Context().GetCounters().GetValue(id); }
};

// The daily bonus screen from the factory, over a bonus item with no reward due (so the start's
// offer windows leave it alone): it opens as a window, its claim reaches the server, the paid day
// plays out, and once its cards and track are hidden the window hides, taking no press, and goes.
TEST_F(GameScreenWindowsTest, TheDailyBonusScreenShowsAsAWindowAndHidesBeforeItGoes) {
    descriptors = Descriptors({TypeDescriptor(ItemType::dailyBonus, ItemClass::dailyBonus).Flag("claim", true, kArmed).Flag("claim", false)});
    initialItems = [](MsgItems::ItemList& list) { NamedInt(Record(list, kBonusItem, ItemType::dailyBonus), "chainIndex", 2); };
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Counter(Varko::Core::CounterID::NumActivePopUps) == 0; })) << Dump();

    using Varko::DailyBonus::View::DailyBonusScreen;
    Engine::Ref<DailyBonusScreen> screen(&DailyBonusScreen::Show(Context().PopUpFactory()));
    Engine::GameObject& root = screen->GetGameObject();
    ASSERT_TRUE(RunUntil([&] { return Logged("[WindowBaseView Start] DailyBonusScreen(Clone)"); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return Visible(root) && Pressable(root); })) << Dump();
    EXPECT_EQ(Counter(Varko::Core::CounterID::NumActivePopUps), 1);

    Engine::GameObject* claim = root.Find("ButtonClaim");
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return !Actions().empty() && Actions().back()->item() == kBonusItem; })) << Dump();
    EXPECT_EQ(Actions().back()->choice(), 2) << "Activate";
    // One day paid, no chest reached; then the item's new day.
    Send([](MsgItems::ItemList& list) {
        auto* paid = list.add_notifies();
        paid->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::DailyBonusReward));
        paid->set_arg1(1);
        paid->add_args((static_cast<std::int32_t>(ItemType::coins) << 18) | 15);
        NamedInt(Record(list, kBonusItem, ItemType::dailyBonus), "chainIndex", 3);
    });
    ASSERT_TRUE(RunUntil([&] { return Logged("[DailyBonusScreen] [OpenClaimRewardPopup]"); })) << Dump();
    Engine::GameObject* ok = root.Find("ClaimRewardPopup/Content/ButtonOk");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(RunUntil([&] { return ok->GetComponent<Engine::Button>()->Click(); })) << "the claim pop-up takes its OK" << Dump();

    ASSERT_TRUE(RunUntil([&] { return Logged("[DailyBonusScreen] [OnScreenHidden] the screen closes"); }, 0.05)) << Dump();
    Frame(0.05);
    ASSERT_NE(screen.Get(), nullptr) << "it hides before it goes";
    EXPECT_TRUE(Visible(root)) << "seen as it leaves";
    EXPECT_FALSE(Pressable(root)) << "a hiding window takes no press";
    ASSERT_TRUE(RunUntil([&] { return screen.Get() == nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[PopUp] closed DailyBonusScreen(Clone)"));
    EXPECT_EQ(Counter(Varko::Core::CounterID::NumActivePopUps), 0);
}

// The race's place notices as the style names them: each lies over the screen as a notice (counted
// as one, its backdrop letting touches through), shows itself, and goes by itself a moment later,
// so the race, which waits for notices to be gone, moves again.
TEST_F(GameScreenWindowsTest, ATeamPlaceNoticeShowsThenGoesByItself) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    using Varko::Competition::View::CompetitionTemplates;
    for (const char* path : {CompetitionTemplates::TeamGoUp, CompetitionTemplates::TeamGoDown}) {
        const int popUps = Counter(Varko::Core::CounterID::NumActivePopUps);
        Engine::Ref<Engine::GameObject> notice(Engine::Templates::Instantiate(path));
        ASSERT_NE(notice.Get(), nullptr) << path;
        ASSERT_TRUE(RunUntil([&] { return Visible(*notice); })) << path << Dump();
        EXPECT_EQ(Counter(Varko::Core::CounterID::NumActiveNotifications), 1) << path;
        EXPECT_EQ(Counter(Varko::Core::CounterID::NumActivePopUps), popUps) << path << ": a notice, not a pop-up";
        EXPECT_FALSE(notice->GetComponent<Engine::Image>()->RaycastTarget()) << path << ": no backdrop that swallows touches";
        Frame(1.0);
        EXPECT_TRUE(Visible(*notice)) << path << ": it stays a moment";
        ASSERT_TRUE(RunUntil([&] { return notice.Get() == nullptr; })) << path << ": it goes by itself" << Dump();
        EXPECT_EQ(Counter(Varko::Core::CounterID::NumActiveNotifications), 0) << path;
    }
}

}  // namespace
}  // namespace VarkoTest
