// The reward boxes in the composed client: the box items of the log-in reach the controller the
// game context built, its timers, the player's consumable counts and the scene's badge.

#include <gtest/gtest.h>

#include "assets/text/TextFormatEntity.h"
#include "core/timers/Timers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "minigames/varkobox/VarkoBoxController.h"
#include "minigames/varkobox/VarkoBoxNotification.h"
#include "progression/player/PlayerData.h"
#include "progression/tutorial/TutorialManager.h"
#include "engine/ui/Canvas.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;

// Scripts the game server's log-in answer with two kinds of boxes, starts the client, and follows
// those items into the box controller, the timers and the player's counts. It then checks two
// views of the same state: a badge built by hand, and the notice on the navigation's top content.
// The descriptors and items must be set before the client logs in, because the fixture sends them
// with its log-in reply.
TEST_F(GameTest, RewardBoxesOfTheLogInReachThePlayerTheTimersAndTheBadge) {
    descriptors = Descriptors({
        TypeDescriptor(ItemType::varkoBoxRegular, ItemClass::varkoBox).Resource("style", "varko_box_regular_earnable"),
        TypeDescriptor(ItemType::varkoBoxSuper, ItemClass::varkoBox).Resource("style", "varko_box_super_earnable"),
    });
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
        auto& regular = Record(list, 11, ItemType::varkoBoxRegular);
        regular.set_num1(2);
        // The log-in list carries game time 1000, so this end still lies 60'000 ahead when the
        // item arrives.
        NamedLong(regular, "timeTo", 61'000);
        NamedLong(regular, "duration", 3'600'000);
        Record(list, 12, ItemType::varkoBoxSuper).set_num1(3);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();

    auto& boxes = Context().VarkoBox();
    // Both kinds add up: 2 regular and 3 super.
    EXPECT_EQ(boxes.AvailableBoxCount(), 5);
    EXPECT_TRUE(Context().Timers().Contains("VarkoBox_11"));
    EXPECT_FALSE(Context().Timers().Contains("VarkoBox_12")) << "no regeneration end, no timer";
    EXPECT_EQ(Context().Player().GetConsumableItemCount(ItemType::varkoBoxRegular), 2);
    EXPECT_EQ(Context().Player().GetConsumableItemCount(ItemType::varkoBoxSuper), 3);
    EXPECT_FALSE(Logged("Unexpected ItemClass"));

    // A scene badge finds the controller through the installed context.
    auto* root = Engine::GameObject::Create("Badge");
    // Kept inactive until the animator is assigned, so the badge is not activated without it.
    root->SetActive(false);
    auto* badge = root->AddComponent<Varko::VarkoBox::VarkoBoxNotification>();
    auto controller = Engine::AnimatorController::Create("Badge");
    // The fixture's TearDown fails the test on animator warnings, such as one for a missing
    // parameter.
    controller->AddParameter("Show", Engine::AnimatorControllerParameterType::Bool);
    badge->animator = root->AddComponent<Engine::Animator>();
    badge->animator->SetRuntimeAnimatorController(controller);
    root->SetActive(true);
    EXPECT_EQ(badge->animator->GetBool("Show"), !Context().Tutorial().Active());
    Engine::Object::Destroy(root);
    Frame(0.1);

    // The map HUD's notice is there, and opens the shop, while boxes wait.
    ASSERT_FALSE(Context().Tutorial().Active());
    Engine::GameObject* notice = nullptr;
    // OnTop gives null while the stack is empty or the path is absent; the predicate keeps the
    // pointer it finds.
    ASSERT_TRUE(RunUntil([&] { return (notice = OnTop("HUD/VarkoBoxNotification")) != nullptr; })) << Dump();
    // The wait ends as soon as the object exists, so one more frame runs before its visibility is
    // read.
    Frame();
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(*notice), 1.0F);
    EXPECT_TRUE(Engine::CanvasGroup::AllowsRaycasts(*notice));
}

}  // namespace
}  // namespace VarkoTest
