#include <gtest/gtest.h>

#include "assets/views/sorting/SortingOrderReserve.h"
#include "popups/sorting/PopUpSortingSystem.h"
#include "popups/windows/PopUp.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/popups/PopUpTestFixture.h"

namespace {

using namespace Varko::Core;
using Engine::GameObject;

class PopUpSortingSystemTest : public VarkoTest::PopUpTest {
protected:
    PopUpSortingSystemTest() {
        Engine::SortingLayer::SetLayers({"Default", "UI", "Effects"});
        ui = Engine::SortingLayer::NameToID("UI");
        effects = Engine::SortingLayer::NameToID("Effects");
        system = &world->AddSystem<PopUpSortingSystem>();
    }

    struct Opened {
        GameObject* root;
        Engine::SpriteRenderer* renderer;
        Engine::Canvas* canvas;
    };

    /// A pop-up with a sprite renderer on a child and a canvas on an inactive grandchild.
    Opened Open(int rendererOrder, int canvasOrder) {
        GameObject* root = GameObject::Create("Popup");
        root->AddComponent<PopUp>();
        GameObject* child = GameObject::Create("Sprite", root);
        auto* renderer = child->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSortingLayerID(ui);
        renderer->SetSortingOrder(rendererOrder);
        GameObject* grandchild = GameObject::Create("Canvas", child);
        grandchild->SetActive(false);
        auto* canvas = grandchild->AddComponent<Engine::Canvas>();
        canvas->SetSortingLayerID(ui);
        canvas->SetSortingOrder(canvasOrder);
        return {root, renderer, canvas};
    }

    int ui = 0;
    int effects = 0;
    PopUpSortingSystem* system = nullptr;
};

TEST_F(PopUpSortingSystemTest, LaterPopUpGoesAboveTheEarlierOnesPerLayer) {
    const Opened first = Open(5, 10);
    Step();
    EXPECT_EQ(first.renderer->SortingOrder(), 5);
    EXPECT_EQ(first.canvas->SortingOrder(), 10);

    const Opened second = Open(0, 3);
    Step();
    EXPECT_EQ(second.renderer->SortingOrder(), 11);
    EXPECT_EQ(second.canvas->SortingOrder(), 14);
    EXPECT_EQ(system->SortingOrderOffset(ui), 15);
    EXPECT_EQ(system->SortingOrderOffset(effects), 0);  // unused layers keep their offset
    EXPECT_EQ(system->NumPopUps(), 2);
}

TEST_F(PopUpSortingSystemTest, OffsetsStayWhileAnyPopUpIsOpenAndResetWhenAllClosed) {
    const Opened first = Open(5, 10);
    Step();
    const Opened second = Open(0, 3);
    Step();
    Engine::Object::Destroy(first.root);
    Step();
    Step();
    const Opened third = Open(0, 0);
    Step();
    EXPECT_EQ(third.renderer->SortingOrder(), 15);  // still above the second

    Engine::Object::Destroy(second.root);
    Engine::Object::Destroy(third.root);
    Step();
    Step();
    EXPECT_EQ(system->NumPopUps(), 0);
    const Opened fresh = Open(5, 10);
    Step();
    EXPECT_EQ(fresh.renderer->SortingOrder(), 5);
    EXPECT_EQ(fresh.canvas->SortingOrder(), 10);
}

TEST_F(PopUpSortingSystemTest, PopUpGoneBeforeTheNextRunIsNeverRegistered) {
    const Opened brief = Open(20, 30);
    Engine::Object::DestroyImmediate(brief.root);
    Step();
    EXPECT_EQ(system->NumPopUps(), 0);
    const Opened next = Open(1, 2);
    Step();
    EXPECT_EQ(next.renderer->SortingOrder(), 1);
}

TEST_F(PopUpSortingSystemTest, SpriteMaskShiftsItsRangeOnlyWhenCustom) {
    Open(5, 10);
    Step();
    GameObject* root = GameObject::Create("Masks");
    root->AddComponent<PopUp>();
    auto* plain = GameObject::Create("Plain", root)->AddComponent<Engine::SpriteMask>();
    plain->SetSortingLayerID(effects);
    plain->SetFrontSortingLayerID(ui);
    plain->SetFrontSortingOrder(2);
    auto* custom = GameObject::Create("Custom", root)->AddComponent<Engine::SpriteMask>();
    custom->SetSortingLayerID(effects);
    custom->SetCustomRangeActive(true);
    custom->SetFrontSortingLayerID(ui);
    custom->SetFrontSortingOrder(2);
    custom->SetBackSortingLayerID(ui);
    custom->SetBackSortingOrder(1);
    Step();
    EXPECT_EQ(plain->FrontSortingOrder(), 2);
    EXPECT_EQ(custom->FrontSortingOrder(), 13);
    EXPECT_EQ(custom->BackSortingOrder(), 12);
}

TEST_F(PopUpSortingSystemTest, ReserveIsShiftedAndCountsInTheLayersRange) {
    Open(5, 10);
    Step();
    GameObject* root = GameObject::Create("Reserving");
    root->AddComponent<PopUp>();
    auto* reserve = GameObject::Create("Slot", root)->AddComponent<Varko::Util::SortingOrderReserve>();
    reserve->SetSortingLayer(ui);
    reserve->SetSortingOrder(7);
    Step();
    EXPECT_EQ(reserve->SortingOrder(), 18);
    EXPECT_EQ(system->SortingOrderOffset(ui), 19);
}

TEST_F(PopUpSortingSystemTest, UnknownLayerKeepsItsOrder) {
    Open(5, 10);
    Step();
    GameObject* root = GameObject::Create("Odd");
    root->AddComponent<PopUp>();
    auto* group = root->AddComponent<Engine::SortingGroup>();
    group->SetSortingLayerID(987654);
    group->SetSortingOrder(4);
    Step();
    EXPECT_EQ(group->SortingOrder(), 4);
}

}  // namespace
