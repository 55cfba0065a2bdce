/*
 * Checks what scene objects and their components do when they are activated, moved, looked up and
 * destroyed. Small test components either append to the global `g_calls` or count their updates,
 * and the tests compare those traces. Some effects must show as soon as a call returns, others
 * only after Step() has run a frame, so the place of each Step() between the expectations is part
 * of what is tested. Step() and `log` come from the shared engine fixture, and `g_calls` is
 * emptied for each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTestFixture.h"

using Engine::Component;
using Engine::GameObject;
using Engine::Object;
using Engine::Ref;

namespace {

// One list for all recorders, so it keeps the order of calls across objects. It outlives the
// components, which lets a test read an OnDestroy entry after its component is gone.
std::vector<std::string> g_calls;

/// Records every hook as "<name>.<Hook>".
class Recorder : public Component {
public:
    // The label has to arrive through the constructor: on an active object Awake runs inside
    // AddComponent, so a label assigned afterwards would miss the first two entries.
    explicit Recorder(std::string label = "r") : label(std::move(label)) {}
    ENGINE_CLONEABLE(Recorder)

    std::string label;

protected:
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

// Throws in each Update rather than once, so the number of logged exceptions equals the number of
// frames run.
class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("update failed"); }
};

class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class SceneTest : public VarkoTest::EngineTest {
protected:
    // GoogleTest constructs a new fixture for each test, but the global list lives as long as the
    // process. Without the clear, entries from an earlier test would break the comparisons of the
    // whole list.
    SceneTest() { g_calls.clear(); }
};

}  // namespace

TEST_F(SceneTest, HooksRunInEngineOrder) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    // Start is still owed at this point; the first frame runs it just before the first Update.
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));

    // Emptied so that the list below shows the teardown alone, and any extra Update in the last
    // frame would stand out.
    g_calls.clear();
    Object::Destroy(object);
    EXPECT_TRUE(g_calls.empty()) << "destroy waits for the end of the frame";
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}))
        << "an object marked for destruction gets no more updates";
}

TEST_F(SceneTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    // Added while the object is inactive, so not even Awake may run, and a whole frame does not
    // change that.
    auto* recorder = object->AddComponent<Recorder>("a");
    Step();
    EXPECT_TRUE(g_calls.empty());

    object->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    // Disabled before any frame has run with the object active, so Start is still pending. The
    // following Step() shows that a pending Start does not run on a disabled component.
    recorder->SetEnabled(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable"}));
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable"})) << "a disabled component gets no Start or Update";
    EXPECT_FALSE(recorder->IsActiveAndEnabled());
}

TEST_F(SceneTest, DeactivatingParentDisablesChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>("c");
    g_calls.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched by its parent; only the state derived from the hierarchy
    // changes. That is why reactivating the parent is enough to bring the child back, with
    // OnEnable but no second Awake.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));

    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));

    // Moving under an inactive parent disables too.
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    child->SetParent(hidden);
    // The last entry before the move was "c.OnEnable", so looking at the end of the list is enough
    // to prove that the move itself disabled the child.
    EXPECT_EQ(g_calls.back(), "c.OnDisable");
}

TEST_F(SceneTest, RefReportsDestroyedObjectsAndComponents) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    auto* counter = child->AddComponent<Counter>();
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<Counter> counterRef(counter);
    // A reference that was never set equals nullptr but is not expired; Expired() is kept for one
    // whose object has gone.
    Ref<GameObject> empty;

    EXPECT_TRUE(parentRef && childRef && counterRef);
    EXPECT_FALSE(empty.Expired());
    EXPECT_TRUE(empty == nullptr);

    Object::Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    EXPECT_TRUE(parent->IsDestroyRequested());
    Step();
    // From here on the raw pointers `parent`, `child` and `counter` dangle, so only the references
    // may be asked. Destroying the parent took the child and the child's component with it.
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_TRUE(childRef.Expired());
    EXPECT_TRUE(counterRef.Expired());
    EXPECT_EQ(Engine::SceneManager::ObjectCount(), 0u);

    // Removing one component leaves the object.
    GameObject* other = GameObject::Create("o");
    Ref<Counter> removed(other->AddComponent<Counter>());
    // Passing the component instead of its object removes just that component, which is why
    // `other` may still be used after the frame.
    Object::Destroy(removed.Get());
    Step();
    EXPECT_TRUE(removed.Expired());
    EXPECT_EQ(other->GetComponent<Counter>(), nullptr);
}

TEST_F(SceneTest, ChildrenKeepOrderAndSiblingIndex) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    GameObject* c = GameObject::Create("c", root);
    EXPECT_EQ(root->Children(), (std::vector<GameObject*>{a, b, c}));
    EXPECT_EQ(c->SiblingIndex(), 2);

    c->SetSiblingIndex(0);
    EXPECT_EQ(root->Children(), (std::vector<GameObject*>{c, a, b}));
    // Traced from {c, a, b}: c goes last, giving {a, b, c}; then a is sent to index 99, which ends
    // up as the last place, giving {b, c, a}.
    c->SetAsLastSibling();
    a->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(root->Children(), (std::vector<GameObject*>{b, c, a}));

    GameObject* grandChild = GameObject::Create("g", a);
    EXPECT_EQ(root->Find("a/g"), grandChild);
    EXPECT_EQ(root->Find("a/x"), nullptr);

    // `grandChild` sits below a, which sits below root. The refused move leaves root without a
    // parent and logs one error.
    root->SetParent(grandChild);  // a cycle is refused
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);

    b->SetParent(nullptr);
    EXPECT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(b->SiblingIndex(), 1) << "after root among the root objects";
}

TEST_F(SceneTest, FindsComponentsInChildrenIncludingInactive) {
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", root);
    hidden->SetActive(false);
    // The hidden branch is created first, so `deep` precedes `visible` in the walk. A search that
    // wrongly included inactive objects would therefore answer `deep` by default.
    auto* deep = GameObject::Create("deep", hidden)->AddComponent<Counter>();
    auto* visible = GameObject::Create("visible", root)->AddComponent<Counter>();

    EXPECT_EQ(root->GetComponentInChildren<Counter>(), visible);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(true), deep);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true), (std::vector<Counter*>{deep, visible}));
    // The upward search begins at the object itself, and finds the component although an ancestor
    // is inactive.
    EXPECT_EQ(deep->GetGameObject().GetComponentInParent<Counter>(), deep);
    EXPECT_EQ(root->GetComponent<Counter>(), nullptr);
}

TEST_F(SceneTest, FindWithTagAnswersFirstActiveObject) {
    // The inactive object is created first, so a search that ignored activity would return it
    // instead of `first`.
    GameObject* inactive = GameObject::Create("a");
    inactive->SetTag("Varko/UI/CoinsBar");
    inactive->SetActive(false);
    GameObject* first = GameObject::Create("b");
    first->SetTag("Varko/UI/CoinsBar");
    GameObject::Create("c")->SetTag("Varko/UI/CoinsBar");

    EXPECT_EQ(GameObject::FindWithTag("Varko/UI/CoinsBar"), first);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Varko/UI/CoinsBar").size(), 2u);
    EXPECT_EQ(GameObject::FindWithTag("Varko/UI/LevelAvatar"), nullptr);
}

TEST_F(SceneTest, LayersByNumberAndName) {
    Engine::LayerMask::SetLayerName(8, "Popups");
    GameObject* object = GameObject::Create("a");
    EXPECT_TRUE(object->SetLayer("UI"));
    EXPECT_EQ(object->Layer(), 5);
    EXPECT_TRUE(object->SetLayer("Popups"));
    EXPECT_EQ(object->Layer(), 8);
    EXPECT_FALSE(object->SetLayer("Nope"));
    // Neither the unknown name nor the out-of-range number changes the layer: it stays at 8 from
    // the last valid call.
    object->SetLayer(32);
    EXPECT_EQ(object->Layer(), 8);
    EXPECT_EQ(Engine::LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Nope"), -1);
}

TEST_F(SceneTest, ExceptionInHookIsLoggedAndFrameGoesOn) {
    // Created before the counter, so its exception is thrown earlier in the frame and would stop
    // the counter if it escaped the update loop.
    GameObject::Create("bad")->AddComponent<Thrower>();
    auto* counter = GameObject::Create("good")->AddComponent<Counter>();

    Step(1.0 / 30.0, 2);

    EXPECT_EQ(counter->updates, 2) << "a failing component skips no other";
    const auto exceptions = log.OfType(Engine::LogType::Exception);
    // Two frames give two entries, so a component that throws is still updated in the next frame.
    // The assertion ends the test here on a wrong count, before the list is indexed.
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_NE(exceptions[0].message.find("update failed"), std::string::npos);
    EXPECT_FALSE(exceptions[0].stackTrace.empty());
}

TEST_F(SceneTest, DestroyRequestedDuringDestroyHookIsFlushedSameFrame) {
    // Requests another destruction from inside its own OnDestroy, while the end-of-frame
    // destruction is already under way. The single Step() below must deal with both objects.
    class Chain : public Component {
    public:
        GameObject* next = nullptr;

    protected:
        void OnDestroy() override { Object::Destroy(next); }
    };
    GameObject* second = GameObject::Create("second");
    Ref<GameObject> secondRef(second);
    auto* chain = GameObject::Create("first")->AddComponent<Chain>();
    chain->next = second;
    Object::Destroy(&chain->GetGameObject());
    Step();
    EXPECT_TRUE(secondRef.Expired());
}
