/*
 * Checks when a StateComponent runs its expose, dispose and repaint hooks. CountingView tallies
 * the hook calls, and the tests drive it through creation, enabling, invalidation, disposal and
 * destruction and compare the tallies. Expose and Dispose act at once, while a marked repaint and
 * a requested destruction need a frame, so Step comes before those results are read.
 */
#include <gtest/gtest.h>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Varko::Util::Components::ResettableComponent;
using Varko::Util::Components::StateComponent;

class CountingView final : public StateComponent {
public:
    int exposes = 0;
    int disposes = 0;
    int repaints = 0;
    int* disposesAfterDestroy = nullptr;  // outlives the view, for hooks run while it is destroyed

protected:
    void OnExpose() override { ++exposes; }
    void OnDispose() override {
        ++disposes;
        if (disposesAfterDestroy != nullptr) ++*disposesAfterDestroy;
    }
    void OnUpdateState() override { ++repaints; }
};

class StateComponentTest : public VarkoTest::EngineTest {
protected:
    CountingView* MakeView() { return Engine::GameObject::Create("View")->AddComponent<CountingView>(); }
};

TEST_F(StateComponentTest, ExposeAndDisposeRunTheirHooksOnlyOnAChange) {
    auto* object = Engine::GameObject::Create("Parked");
    // The object is switched off before the view is added, so creation does not expose it and the
    // counters start at zero.
    object->SetActive(false);
    auto* view = object->AddComponent<CountingView>();  // not created yet: still parked
    EXPECT_TRUE(view->Disposed());
    view->Dispose();
    EXPECT_EQ(view->disposes, 0);
    view->Expose();
    view->Expose();
    EXPECT_EQ(view->exposes, 1);
    view->Dispose();
    EXPECT_EQ(view->disposes, 1);
    // Lives on the test's stack because the view's own counters are gone once Step has carried out
    // the destruction.
    int disposesOnDestroy = 0;
    view->disposesAfterDestroy = &disposesOnDestroy;
    Engine::Object::Destroy(object);  // already disposed: no hook
    Step();
    EXPECT_EQ(disposesOnDestroy, 0);
}

TEST_F(StateComponentTest, CreationExposesAndDestructionDisposes) {
    CountingView* view = MakeView();
    EXPECT_FALSE(view->Disposed());
    EXPECT_EQ(view->exposes, 1);
    const Engine::Ref<CountingView> ref(view);
    int disposes = 0;
    // Counts into a local of the test, as the probe dies with its object. OnDispose uses the
    // pointer unchecked, so count has to be set before the object is destroyed.
    struct Probe final : ResettableComponent {
        int* count = nullptr;
        void OnDispose() override { ++*count; }
    };
    auto* probe = view->GetGameObject().AddComponent<Probe>();
    probe->count = &disposes;
    Engine::Object::Destroy(&view->GetGameObject());
    Step();
    EXPECT_EQ(disposes, 1);
    EXPECT_EQ(ref.Get(), nullptr);
}

// While nothing marks it a view is off the update stage; a mark puts it back for the next repaint.
// A view with an update hook of its own keeps it every frame and repaints from it.
TEST_F(StateComponentTest, RepaintsOncePerFrameHoweverOftenInvalidated) {
    CountingView* view = MakeView();
    Step();
    EXPECT_EQ(view->repaints, 0);  // never invalidated: never repaints
    EXPECT_TRUE(view->UpdatesPaused());
    view->InvalidateState();
    view->InvalidateState();
    view->InvalidateState();
    EXPECT_FALSE(view->UpdatesPaused());
    Step();
    EXPECT_EQ(view->repaints, 1);
    Step();
    EXPECT_EQ(view->repaints, 1);
    EXPECT_TRUE(view->UpdatesPaused());

    // Calls UpdateState from its own Update. Three frames give three updates, but only the last
    // frame follows a mark, so there is one repaint.
    struct OwnHook final : StateComponent {
        int updates = 0;
        int repaints = 0;
        void Update() override {
            ++updates;
            UpdateState();
        }
        void OnUpdateState() override { ++repaints; }
    };
    auto* own = Engine::GameObject::Create("Own")->AddComponent<OwnHook>();
    Step();
    Step();
    own->InvalidateState();
    Step();
    EXPECT_EQ(own->updates, 3);
    EXPECT_EQ(own->repaints, 1);
    EXPECT_FALSE(own->UpdatesPaused());
}

TEST_F(StateComponentTest, RepaintsOnEnableAndOnlyWhileLive) {
    CountingView* view = MakeView();
    view->SetEnabled(false);
    view->InvalidateState();
    Step();
    EXPECT_EQ(view->repaints, 0);
    view->SetEnabled(true);  // shown again: repaints at once
    EXPECT_EQ(view->repaints, 1);

    // A disposed view keeps the mark without painting: the count stays at 1 over the frame and
    // reaches 2 in the first frame after Expose.
    view->Dispose();
    view->InvalidateState();
    Step();
    EXPECT_EQ(view->repaints, 1);
    EXPECT_TRUE(view->IsStateInvalid());
    view->Expose();
    Step();
    EXPECT_EQ(view->repaints, 2);
}

TEST_F(StateComponentTest, ChildrenChangeWithTheirRoot) {
    CountingView* root = MakeView();
    auto* child = Engine::GameObject::Create("Child", &root->GetGameObject())->AddComponent<CountingView>();
    auto* hidden = Engine::GameObject::Create("Hidden", &root->GetGameObject());
    auto* hiddenView = hidden->AddComponent<CountingView>();
    // Switched off only after the view was exposed by its creation, so a view that DisposeChildren
    // passes over still reads as exposed.
    hidden->SetActive(false);
    root->DisposeChildren();
    EXPECT_TRUE(root->Disposed());
    EXPECT_TRUE(child->Disposed());
    EXPECT_FALSE(hiddenView->Disposed());  // inactive objects are left alone
    root->ExposeChildren();
    // One expose came from creation and the second from ExposeChildren.
    EXPECT_EQ(child->exposes, 2);
}

}  // namespace
