// The collect minigame's box field: the reveal assignment, the resource box, the shuffle and the
// touch dispatch, on the code-built field.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "minigames/collecting/input/TouchManager.h"
#include "minigames/collecting/templates/CollectingTemplateParts.h"
#include "minigames/collecting/view/BoxView.h"
#include "minigames/collecting/view/BoxesGroupView.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace VarkoTest {
namespace {

using Varko::Collecting::Input::TouchManager;
using Varko::Collecting::Templates::CollectingTemplateParts;
using Varko::Collecting::View::BoxContentType;
using Varko::Collecting::View::BoxesGroupView;
using Varko::Collecting::View::BoxView;
using C = BoxContentType;

// The field is built under root, and each box that reports an unboxing is noted by its index in
// picked. Touches are queued on the input and take effect when a later Step runs the TouchManager.
class CollectingFieldTest : public WidgetTest {
protected:
    CollectingFieldTest() {
        // 1 world unit a pixel, the world's origin at the middle of a 1000 x 500 screen.
        Engine::GameObject* eye = Engine::GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        auto* camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the visible height, so 250 units cover half of the 500
        // pixels. At() relies on this scale to turn box spacing into screen pixels.
        camera->SetOrthographicSize(250);
        camera->SetPixelRect({0, 0, 1000, 500});
        root->AddComponent<TouchManager>();
        Step();
        for (int i = 0; i < 3; ++i) {
            // The event hands over the box itself, so its index is looked up in the group. The
            // list keeps the order of the picks and would show a double pick as a second entry.
            Box(i).UnboxingEvent().AddListener([this](BoxView& box) { picked.push_back(group.IndexOfBox(&box)); });
        }
    }
    ~CollectingFieldTest() override {
        player.reset();
        // The physics state is static and outlives the fixture, so it is cleared after the player
        // has gone; colliders left behind could be hit by the touches of the next test.
        Engine::Physics2D::Reset();
    }

    // Takes an index from 0 to 2. The pointer is dereferenced without a check, so the index must
    // name an existing box.
    BoxView& Box(int index) { return *group.GetBoxOrNull(index); }
    std::array<C, 3> Contents() { return {Box(0).ContentType(), Box(1).ContentType(), Box(2).ContentType()}; }
    /// Closed, interactive and visible: ready to be picked.
    void Ready() {
        group.CloseBoxes(true);
        group.ShowBoxes(true);
        group.SetInteractiveForBoxes(true);
    }
    /// A screen point over the box.
    static Engine::Vector2 At(int box) { return {500 + CollectingTemplateParts::BoxSpacing * static_cast<float>(box - 1), 260}; }
    // Queues the touch without running a frame, so several fingers can be queued for the same
    // Step.
    static void Touch(int finger, int box, Engine::TouchPhase phase) { Engine::Input::QueueTouch({finger, At(box), phase}); }

    Engine::GameObject* root = Engine::GameObject::Create("Screen");
    BoxesGroupView& group = CollectingTemplateParts::BuildField(*root);
    std::vector<std::int32_t> picked;
};

TEST_F(CollectingFieldTest, TheRevealGivesTheOtherVisibleBoxesTheirFixedContents) {
    struct Case {
        int index;
        C picked;
        std::array<C, 3> boxes;
    };
    // Each row ends with None, Piggy and Resources once each across the three boxes. For example,
    // finding Resources in box 2 puts Piggy in box 0 and None in box 1.
    const Case cases[] = {
        {0, C::None, {C::None, C::Piggy, C::Resources}},      {0, C::Resources, {C::Resources, C::Piggy, C::None}},
        {0, C::Piggy, {C::Piggy, C::None, C::Resources}},     {1, C::None, {C::Piggy, C::None, C::Resources}},
        {1, C::Resources, {C::None, C::Resources, C::Piggy}}, {1, C::Piggy, {C::None, C::Piggy, C::Resources}},
        {2, C::None, {C::Resources, C::Piggy, C::None}},      {2, C::Resources, {C::Piggy, C::None, C::Resources}},
        {2, C::Piggy, {C::Resources, C::None, C::Piggy}},
    };
    // The reveal passes over hidden boxes, so all three have to be visible for the full rows of
    // the table.
    group.ShowBoxes(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " holds " + std::to_string(static_cast<int>(c.picked)));
        // Coins appear in no expected row, so a box that the reveal left unwritten would show up
        // as Coins instead of passing with the content of the previous case.
        group.SetContentForBoxes(C::Coins, false);
        group.SetContentForBoxes(c.index, c.picked, false);
        EXPECT_EQ(Contents(), c.boxes);
    }

    group.SetContentForBoxes(C::Coins, false);
    Box(2).SetVisible(false);
    // With all boxes visible this pick gives None to box 0 and Resources to box 2. With box 2
    // hidden the Resources go to box 0 instead, and box 2 keeps its Coins.
    group.SetContentForBoxes(1, C::Piggy, false);
    EXPECT_EQ(Contents(), (std::array<C, 3>{C::Resources, C::Piggy, C::Coins})) << "the hidden box 2 is passed over";
    group.SetContentForBoxes(0, C::Coins, false);
    EXPECT_EQ(Box(0).ContentType(), C::Coins) << "coins go to the picked box alone";
}

TEST_F(CollectingFieldTest, TheResourceBoxFollowsTheContentsOfTheOuterBoxes) {
    struct Case {
        C box0;
        C box2;
        std::int32_t expected;
    };
    // In these rows box 2 is chosen whenever it does not hold the piggy. If it does, box 0 is
    // taken when it holds None or Resources, and Coins in box 0 leave NoBox. The middle box is not
    // set, as the outer two decide.
    const Case cases[] = {
        {C::None, C::Coins, 2},        {C::Resources, C::Resources, 2}, {C::Resources, C::Piggy, 0},
        {C::Piggy, C::None, 2},        {C::None, C::Piggy, 0},          {C::Coins, C::Piggy, BoxesGroupView::NoBox},
    };
    for (const Case& c : cases) {
        Box(0).SetContent(c.box0);
        Box(2).SetContent(c.box2);
        EXPECT_EQ(group.GetBoxIndexForPlaceResource(), c.expected)
            << static_cast<int>(c.box0) << " / " << static_cast<int>(c.box2);
    }
}

// Follows the shuffle through its phases by time. The first 3 steps reach 0.1 s, where the boxes
// are closed and the bonus is off. After 23 steps, about 0.77 s, they are turning. After 83 steps,
// about 2.77 s, the 2.5 s sequence is over.
TEST_F(CollectingFieldTest, TheShuffleEmptiesTheClosedBoxesAndThenLetsThePlayerPick) {
    group.SetContentForBoxes(C::Coins, true);
    group.SetBonusForBoxes(true);
    const Engine::RoutineHandle shuffle = group.StartRoutine(group.RotateBoxesRoutine());
    Step(1.0 / 30.0, 3);
    EXPECT_TRUE(Box(0).Closed());
    EXPECT_FALSE(Box(0).Bonus());
    Step(1.0 / 30.0, 20);
    EXPECT_EQ(Contents(), (std::array<C, 3>{C::None, C::None, C::None}));
    EXPECT_FALSE(Box(1).Visible()) << "hidden while they turn";
    EXPECT_FALSE(Box(1).Interactive());
    Step(1.0 / 30.0, 60);
    EXPECT_FALSE(shuffle.IsRunning()) << "0.5 s closing, 1.5 s turning, 0.5 s before the question marks";
    EXPECT_TRUE(Box(1).Visible());
    EXPECT_TRUE(Box(1).Interactive());
    EXPECT_TRUE(Box(1).QuestionMark());
}

TEST_F(CollectingFieldTest, OneFingerPicksOneReadyBox) {
    Ready();
    // Box 0 alone is opened again after Ready, so being open is the one reason it cannot be
    // picked.
    Box(0).SetClosed(false);
    Touch(1, 0, Engine::TouchPhase::Began);
    Step();
    EXPECT_TRUE(picked.empty()) << "an open box is not picked";
    // The finger now lies over box 1, which could be picked, but a finger is tested when it lands;
    // sliding onto another box does not count as a new touch.
    Touch(1, 1, Engine::TouchPhase::Moved);
    Step();
    EXPECT_TRUE(picked.empty()) << "the same finger is not tested again";
    Touch(1, 1, Engine::TouchPhase::Ended);
    Step(1.0 / 30.0, 2);

    Touch(2, 1, Engine::TouchPhase::Began);
    Step();
    EXPECT_EQ(picked, std::vector<std::int32_t>{1}) << "picked on the touch itself";
    // Finger 2 is still down on box 1, so it stays the active finger and the landing of finger 3
    // on a ready box is dropped.
    Touch(3, 2, Engine::TouchPhase::Began);
    Step();
    EXPECT_EQ(picked, std::vector<std::int32_t>{1}) << "a second finger is ignored";
    Touch(2, 1, Engine::TouchPhase::Ended);
    Touch(3, 2, Engine::TouchPhase::Ended);
    Step(1.0 / 30.0, 2);
    EXPECT_EQ(root->GetComponent<TouchManager>()->ActiveFingerId(), TouchManager::NoFinger);
}

TEST_F(CollectingFieldTest, TheHeldMouseButtonIsOneFinger) {
    Ready();
    // The button state is queued once and stays down until the release below, so the three further
    // steps see a held button without new events.
    Engine::Input::QueueMouse(0, true, At(2));
    Step();
    EXPECT_EQ(picked, std::vector<std::int32_t>{2});
    EXPECT_EQ(root->GetComponent<TouchManager>()->ActiveFingerId(), TouchManager::MouseFingerId);
    Step(1.0 / 30.0, 3);
    EXPECT_EQ(picked.size(), 1U) << "held: no new touch";
    Engine::Input::QueueMouse(0, false, At(2));
    Step();
    EXPECT_EQ(root->GetComponent<TouchManager>()->ActiveFingerId(), TouchManager::NoFinger);
    Engine::Input::QueueMouse(0, true, At(0));
    Step();
    EXPECT_EQ(picked, (std::vector<std::int32_t>{2, 0})) << "a new press is a new touch";
}

}  // namespace
}  // namespace VarkoTest
