/*
 * Checks how DynamicSortingOrder shifts the sorting orders of a subtree that joins a canvas at run
 * time, and how two small components copy their sorting fields to a renderer and a camera. The
 * fixture builds the canvas and the subtree; a test then calls a rebase method and reads orders,
 * layers and the flag component left on the target. RebaseSortingOrder with a number adds that
 * number, RebaseToCanvasSortingOrder adds the canvas's order as well. The rebasing acts at once,
 * so only the camera test steps a frame.
 */
#include <gtest/gtest.h>

#include "assets/views/sorting/CameraTransparencySortParams.h"
#include "assets/views/sorting/DynamicSortingOrder.h"
#include "assets/views/sorting/DynamicSortingOrderFlag.h"
#include "assets/views/sorting/SortingSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Varko::Util::DynamicSortingOrder;

// Has to equal the layer a renderer starts with: the plain mask further down sets no layer and is
// still expected to shift with the canvas's layer.
constexpr int kCanvasLayer = 0;
constexpr int kOtherLayer = 77;

// A pop-up canvas at order 20 with the rebasing component, and a subtree made at run time:
// a sprite on the canvas's layer (5), a sprite on another layer (7) and a child canvas (1).
class DynamicSortingOrderTest : public VarkoTest::EngineTest {
protected:
    // The second sprite and the child canvas sit one level deeper than the first sprite, so the
    // results also show that the walk goes down through objects that have nothing to sort.
    DynamicSortingOrderTest() {
        auto* popup = Engine::GameObject::Create("Popup");
        canvas = popup->AddComponent<Engine::Canvas>();
        canvas->SetSortingLayerID(kCanvasLayer);
        canvas->SetSortingOrder(20);
        sorting = popup->AddComponent<DynamicSortingOrder>();
        target = Engine::GameObject::Create("Carrier", popup);
        same = Sprite("Same", target, kCanvasLayer, 5);
        auto* nested = Engine::GameObject::Create("Nested", target);
        other = Sprite("Other", nested, kOtherLayer, 7);
        child = Engine::GameObject::Create("ChildCanvas", nested)->AddComponent<Engine::Canvas>();
        child->SetSortingLayerID(kCanvasLayer);
        child->SetSortingOrder(1);
    }

    static Engine::SpriteRenderer* Sprite(const char* name, Engine::GameObject* parent, int layer, int order) {
        auto* renderer = Engine::GameObject::Create(name, parent)->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSortingLayerID(layer);
        renderer->SetSortingOrder(order);
        return renderer;
    }

    Engine::Canvas* canvas = nullptr;
    DynamicSortingOrder* sorting = nullptr;
    Engine::GameObject* target = nullptr;
    Engine::SpriteRenderer* same = nullptr;
    Engine::SpriteRenderer* other = nullptr;
    Engine::Canvas* child = nullptr;
};

TEST_F(DynamicSortingOrderTest, RebaseShiftsTheCanvasLayerOnly) {
    // The offset is added to the order a renderer already has: 5 becomes 15 and the child canvas
    // goes from 1 to 11, while 7 on layer 77 stays.
    sorting->RebaseSortingOrder(target, 10);
    EXPECT_EQ(same->SortingOrder(), 15);
    EXPECT_EQ(other->SortingOrder(), 7);
    EXPECT_EQ(other->SortingLayerID(), kOtherLayer);
    EXPECT_EQ(child->SortingOrder(), 11);
    EXPECT_NE(target->GetComponent<Varko::Util::DynamicSortingOrderFlag>(), nullptr);
}

TEST_F(DynamicSortingOrderTest, ForcingMovesEveryLayerToTheCanvas) {
    // With this set the layer no longer filters: the sprite on layer 77 goes to layer 0 and its
    // order from 7 to 17.
    sorting->forcingChangingLayer = true;
    sorting->RebaseSortingOrder(target, 10);
    EXPECT_EQ(same->SortingOrder(), 15);
    EXPECT_EQ(other->SortingOrder(), 17);
    EXPECT_EQ(other->SortingLayerID(), kCanvasLayer);
    EXPECT_EQ(child->SortingOrder(), 11);
}

TEST_F(DynamicSortingOrderTest, PublicEntryPointsShiftOnce) {
    sorting->RebaseToCanvasSortingOrder(target, 2);
    sorting->RebaseToCanvasSortingOrder(target, 2);
    EXPECT_EQ(same->SortingOrder(), 27);  // 5 + 20 + 2, once
    // The other entry point does not shift the target a second time either, so callers may mix the
    // two on one subtree.
    sorting->RebaseSortingOrder(target);
    EXPECT_EQ(same->SortingOrder(), 27);
}

TEST_F(DynamicSortingOrderTest, EqualCanvasOrderWalksWithZeroAndStillMarks) {
    // The canvas's order 20 less this 20 gives an offset of 0. Orders and layers stay, yet the
    // target gets its flag as after a real shift.
    sorting->parentCanvasSortingOrder = 20;
    sorting->RebaseSortingOrder(target);
    EXPECT_EQ(same->SortingOrder(), 5);
    EXPECT_EQ(other->SortingLayerID(), kOtherLayer);
    EXPECT_NE(target->GetComponent<Varko::Util::DynamicSortingOrderFlag>(), nullptr);
}

TEST_F(DynamicSortingOrderTest, TheParentCanvasItselfIsNotShifted) {
    // Here the walk starts at the canvas that serves as the reference. It keeps 20, and the sprite
    // below it still goes from 5 to 15.
    sorting->RebaseSortingOrder(&canvas->GetGameObject(), 10);
    EXPECT_EQ(canvas->SortingOrder(), 20);
    EXPECT_EQ(same->SortingOrder(), 15);
}

TEST_F(DynamicSortingOrderTest, SpriteMaskRangeShiftsOnlyWithACustomRange) {
    // A mask has an order and a layer of its own and a pair for each end of its range. Each order
    // is judged by its own layer: front 4 on layer 0 becomes 14, back 1 on layer 77 stays.
    auto* mask = Engine::GameObject::Create("Mask", target)->AddComponent<Engine::SpriteMask>();
    mask->SetSortingLayerID(kOtherLayer);
    mask->SetSortingOrder(3);
    mask->SetFrontSortingLayerID(kCanvasLayer);
    mask->SetFrontSortingOrder(4);
    mask->SetBackSortingLayerID(kOtherLayer);
    mask->SetBackSortingOrder(1);
    auto* plain = Engine::GameObject::Create("PlainMask", target)->AddComponent<Engine::SpriteMask>();
    plain->SetSortingOrder(2);
    plain->SetFrontSortingOrder(4);
    mask->SetCustomRangeActive(true);

    sorting->RebaseSortingOrder(target, 10);
    EXPECT_EQ(mask->SortingOrder(), 3);  // its renderer lies on another layer
    EXPECT_EQ(mask->FrontSortingOrder(), 14);
    EXPECT_EQ(mask->BackSortingOrder(), 1);
    EXPECT_EQ(mask->SortingLayerID(), kCanvasLayer);
    EXPECT_EQ(mask->FrontSortingLayerID(), kCanvasLayer);
    EXPECT_EQ(mask->BackSortingLayerID(), kOtherLayer);
    // Without a custom range only the renderer's order moves, from 2 to 12, and the front order
    // keeps its 4.
    EXPECT_EQ(plain->SortingOrder(), 12);
    EXPECT_EQ(plain->FrontSortingOrder(), 4);
}

TEST_F(DynamicSortingOrderTest, NothingWithoutACanvasOrTarget) {
    // This component has no canvas to take an order from, so the call leaves the target unshifted
    // and, as the last check shows, unmarked.
    auto* loose = Engine::GameObject::Create("Loose")->AddComponent<DynamicSortingOrder>();
    loose->RebaseToCanvasSortingOrder(target, 2);
    EXPECT_EQ(same->SortingOrder(), 5);
    sorting->RebaseSortingOrder(nullptr, 2);
    EXPECT_EQ(target->GetComponent<Varko::Util::DynamicSortingOrderFlag>(), nullptr);
}

TEST_F(DynamicSortingOrderTest, SettingsApplyToTheirRendererAndCamera) {
    auto* settings = same->GetGameObject().AddComponent<Varko::Util::SortingSettings>();
    settings->layer = kOtherLayer;
    settings->order = 9;
    // The fields reach the renderer on the same object only through this call, and they replace
    // its values: order 5 becomes 9, not 14.
    settings->ApplySettings();
    EXPECT_EQ(same->SortingLayerID(), kOtherLayer);
    EXPECT_EQ(same->SortingOrder(), 9);

    auto* object = Engine::GameObject::Create("Camera");
    auto* camera = object->AddComponent<Engine::Camera>();
    auto* params = object->AddComponent<Varko::Util::CameraTransparencySortParams>();
    params->mode = Engine::TransparencySortMode::CustomAxis;
    params->axis = {0, 1, 0};
    // The fields were set after the component was added, so the frame is what carries them to the
    // camera.
    Step();
    EXPECT_EQ(camera->GetTransparencySortMode(), Engine::TransparencySortMode::CustomAxis);
    EXPECT_EQ(camera->TransparencySortAxis(), (Engine::Vector3{0, 1, 0}));
}

}  // namespace
