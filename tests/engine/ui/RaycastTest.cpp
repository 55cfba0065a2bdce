#include <gtest/gtest.h>

#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Canvas;
using Engine::GameObject;
using Engine::Raycast;

class RaycastTest : public VarkoTest::EngineTest {
protected:
    void SetUp() override {
        VarkoTest::EngineTest::SetUp();
        Engine::SortingLayer::SetLayers({"Default", "PopUp"});
    }
    void TearDown() override {
        Engine::SortingLayer::Reset();
        VarkoTest::EngineTest::TearDown();
    }

    /// A root canvas (a screen, a window) with a button-like child that is not stretched.
    static GameObject& Screen(const char* name, const char* layer, int order, bool backdrop) {
        GameObject* root = GameObject::Create(name);
        root->AddComponent<Engine::RectTransform>();
        auto* canvas = root->AddComponent<Canvas>();
        canvas->SetSortingLayerName(layer);
        canvas->SetSortingOrder(order);
        if (backdrop) root->AddComponent<Engine::Image>();
        GameObject* button = GameObject::Create("Button", root);
        button->AddComponent<Engine::RectTransform>();
        button->AddComponent<Engine::Image>();
        return *root;
    }
    static GameObject& ButtonOf(GameObject& root) { return *root.Children().front(); }
};

TEST_F(RaycastTest, AWindowsBackdropCoversWhatIsDrawnBeneathIt) {
    GameObject& map = Screen("Map", "Default", 0, true);
    GameObject& window = Screen("Window", "Default", 100, true);
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(map)), &window);
    // Its own backdrop is beneath its buttons.
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(window)), nullptr);

    // A closed (inactive) window, one whose backdrop takes no touches, or one turned off by a
    // canvas group covers nothing.
    window.SetActive(false);
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(map)), nullptr);
    window.SetActive(true);
    window.GetComponent<Engine::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(map)), nullptr);
    window.GetComponent<Engine::Image>()->SetRaycastTarget(true);
    window.AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(map)), nullptr);
}

TEST_F(RaycastTest, TheOrderIsLayerThenSortingOrderThenSceneOrder) {
    // A newer root with a lower sorting order is beneath; a higher layer wins over any order.
    GameObject& window = Screen("Window", "Default", 100, true);
    GameObject& later = Screen("Later", "Default", 0, true);
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(later)), &window);
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(window)), nullptr);
    GameObject& top = Screen("Top", "PopUp", -5, true);
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(window)), &top);
    // With equal canvases the later root draws over the earlier one.
    GameObject& twin = Screen("Twin", "PopUp", -5, true);
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(top)), &twin);
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(later)), &twin);
}

TEST_F(RaycastTest, OnlyAGraphicThatFillsTheScreenCoversEverything) {
    GameObject& map = Screen("Map", "Default", 0, false);
    // A button of a window without a backdrop does not cover the map.
    GameObject& badge = Screen("Badge", "Default", 10, false);
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(map)), nullptr);
    // A child stretched over its canvas does, and so does a blocker later in the same canvas.
    GameObject* shade = GameObject::Create("Shade", &badge);
    auto* rect = shade->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    shade->AddComponent<Engine::Image>();
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(map)), shade);
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(badge)), shade);
    rect->SetAnchoredPosition({5, 0});
    EXPECT_EQ(Raycast::CoveredBy(ButtonOf(map)), nullptr);
}

}  // namespace
