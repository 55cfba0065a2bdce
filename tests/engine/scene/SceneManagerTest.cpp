/*
 * Checks scene loading, objects kept across loads, copying from templates, and delayed
 * destruction. A scene is a build function registered under an index, and a template is a builder
 * registered under a path; loading or instantiating then uses that key. Since loads and
 * destruction leave raw pointers dangling, the tests hold a Ref to whatever they must ask about
 * afterwards. Hook calls go to `g_calls`, which the fixture empties for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routines/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTestFixture.h"

using Engine::Component;
using Engine::GameObject;
using Engine::Object;
using Engine::Ref;
using Engine::SceneManager;
using Engine::Templates;

namespace {

// The anonymous namespace gives this source file its own list, apart from others of the same name.
// Entries start with the object's name, so copies can be told from originals.
std::vector<std::string> g_calls;

class Label : public Component {
public:
    ENGINE_CLONEABLE(Label)
    std::string text;
    Ref<GameObject> target;  // points into the own tree in templates

    // A copied `target` would still refer to the object in the source tree. The clone map replaces
    // it with that object's counterpart in the new tree.
    void OnCloned(const Engine::CloneMap& map) override { target = map.Map(target); }

protected:
    void Awake() override { g_calls.push_back(Name() + ".Awake"); }
    void OnEnable() override { g_calls.push_back(Name() + ".OnEnable"); }
    void OnDestroy() override { g_calls.push_back(Name() + ".OnDestroy"); }
};

// Has no ENGINE_CLONEABLE, so it stands for components that cannot be copied.
class NotCopyable : public Component {};

class ScenesTest : public VarkoTest::EngineTest {
protected:
    ScenesTest() { g_calls.clear(); }
};

}  // namespace

TEST_F(ScenesTest, ReloadDestroysExactlyTheObjectsNotKept) {
    int builds = 0;
    // Registering does not run the function; each load does. `builds` is captured by reference and
    // so ends at 2 after the two loads below.
    SceneManager::RegisterScene(0, "Main", [&] {
        ++builds;
        GameObject::Create("sceneRoot")->AddComponent<Label>();
    });
    ASSERT_TRUE(SceneManager::LoadScene(0));
    // The scene root is the only object so far and was given no tag, so the default tag finds it.
    // This look-up has to come before the other objects are created.
    Ref<GameObject> sceneRoot(GameObject::FindWithTag("Untagged"));

    GameObject* kept = GameObject::Create("kept");
    GameObject* keptChild = GameObject::Create("keptChild", kept);
    Object::DontDestroyOnLoad(kept);
    GameObject* loose = GameObject::Create("loose");
    GameObject* looseChild = GameObject::Create("looseChild", loose);
    // The request on a child has no effect beyond one warning, and the child goes away with its
    // parent in the next load.
    Object::DontDestroyOnLoad(looseChild);  // only roots can be kept
    Ref<GameObject> keptRef(kept), keptChildRef(keptChild), looseRef(loose), looseChildRef(looseChild);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);

    ASSERT_TRUE(SceneManager::LoadScene(0));

    EXPECT_TRUE(keptRef && keptChildRef);
    // Only the root was marked; its child counts as kept through it.
    EXPECT_TRUE(keptChild->IsKeptAcrossLoads());
    EXPECT_TRUE(looseRef.Expired());
    EXPECT_TRUE(looseChildRef.Expired());
    EXPECT_TRUE(sceneRoot.Expired());
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(SceneManager::ObjectCount(), 3u) << "kept, keptChild and the rebuilt scene root";
    // The first scene root was destroyed by the second load, while the rebuilt one is still alive,
    // hence exactly one entry.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "sceneRoot.OnDestroy"), 1);
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
}

TEST_F(ScenesTest, AsyncLoadHappensAtEndOfFrame) {
    int builds = 0;
    SceneManager::RegisterScene(0, "Main", [&] { ++builds; });
    GameObject* old = GameObject::Create("old");
    Ref<GameObject> oldRef(old);

    // The call only queues the load: until the frame ends the old object lives and the build
    // function has not run.
    auto task = SceneManager::LoadSceneAsync(0);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(oldRef);
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(oldRef.Expired());
    EXPECT_EQ(builds, 1);

    // Nothing is registered under 7. The failure is reported through the task after the frame, not
    // thrown by the call.
    auto missing = SceneManager::LoadSceneAsync(7);
    Step();
    EXPECT_TRUE(missing.IsFaulted());
}

TEST_F(ScenesTest, InstantiateDeepCopiesAndRunsCreateAndEnableBeforeReturning) {
    // The builder fills a root it is handed, and objects created under that root become part of
    // the template. The root takes its name from the last part of the path without the extension:
    // "Row".
    GameObject* templateRoot = Templates::Register("Assets/Prefabs/Row.prefab", [](GameObject& root) {
        root.SetTag("Row");
        auto* label = root.AddComponent<Label>();
        label->text = "hello";
        GameObject* icon = GameObject::Create("Icon", &root);
        icon->SetLayer(5);
        icon->AddComponent<Label>()->text = "icon";
        GameObject* hidden = GameObject::Create("Hidden", icon);
        hidden->SetActive(false);
        hidden->AddComponent<Label>();
        // A reference inside the template's own tree, set so that the copy can be checked for
        // pointing at its own icon.
        label->target = icon;
    });
    ASSERT_NE(templateRoot, nullptr);
    EXPECT_EQ(templateRoot->Name(), "Row");
    EXPECT_TRUE(g_calls.empty()) << "templates run no hooks";
    EXPECT_EQ(GameObject::FindWithTag("Row"), nullptr) << "templates are not in the scene";

    GameObject* parent = GameObject::Create("List");
    GameObject* copy = Templates::Instantiate("Assets/Prefabs/Row.prefab", parent);
    ASSERT_NE(copy, nullptr);
    // Only the root of the copy gets the "(Clone)" suffix. Parents come before children, and each
    // component's Awake is directly followed by its OnEnable.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Row(Clone).Awake", "Row(Clone).OnEnable", "Icon.Awake",
                                                 "Icon.OnEnable"}))
        << "the inactive child waits for its activation";
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_EQ(copy->Tag(), "Row");
    ASSERT_EQ(copy->ChildCount(), 1u);
    GameObject* icon = copy->Child(0);
    EXPECT_EQ(icon->Layer(), 5);
    EXPECT_EQ(icon->GetComponent<Label>()->text, "icon");
    ASSERT_EQ(icon->ChildCount(), 1u);
    EXPECT_FALSE(icon->Child(0)->ActiveSelf());
    auto* label = copy->GetComponent<Label>();
    EXPECT_EQ(label->text, "hello");
    EXPECT_EQ(label->target.Get(), icon) << "references into the tree point at the copy";

    // Changing the copy must leave the template alone, otherwise later copies would start from the
    // changed text.
    label->text = "changed";
    EXPECT_EQ(templateRoot->GetComponent<Label>()->text, "hello");
    EXPECT_NE(label->InstanceId(), templateRoot->GetComponent<Label>()->InstanceId());

    // A component instantiated by itself answers its copy.
    auto* second = Object::Instantiate(*icon->GetComponent<Label>());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject().Name(), "Icon(Clone)");
    EXPECT_EQ(second->GetGameObject().Parent(), nullptr);

    // Templates survive a scene load.
    SceneManager::RegisterScene(0, "Main", [] {});
    // The load destroys the copies in the scene, so `copy`, `icon` and `label` are not used after
    // it; the template must still be the same object.
    SceneManager::LoadScene(0);
    EXPECT_EQ(Templates::Find("Assets/Prefabs/Row.prefab"), templateRoot);
}

TEST_F(ScenesTest, ComponentWithoutCloneIsLeftOutWithError) {
    GameObject* original = GameObject::Create("o");
    original->AddComponent<NotCopyable>();
    original->AddComponent<Label>();
    GameObject* copy = Object::Instantiate(*original);
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_NE(copy->GetComponent<Label>(), nullptr);
    // Counted before the missing template is requested, so the one error belongs to the component
    // left out of the copy. The rest of the object is copied all the same.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(Templates::Instantiate("Assets/Missing.prefab"), nullptr);
}

namespace {

// A component whose stored record has an older form, upgraded once the template is stored.
class Versioned : public Component {
public:
    ENGINE_CLONEABLE(Versioned)
    int version = 0;
    int upgrades = 0;
    // Counts its calls as well as setting the version, because a second upgrade would leave
    // `version` at 1 and go unnoticed.
    void OnAfterLoad() override {
        ++upgrades;
        version = 1;
    }
};

TEST_F(ScenesTest, EveryComponentOfATemplateIsUpgradedOnceItsBuilderHasRun) {
    GameObject* stored = Templates::Register("Prefabs/Versioned.prefab", [](GameObject& root) {
        root.AddComponent<Versioned>();
        GameObject* child = GameObject::Create("Child", &root);
        child->AddComponent<Versioned>();
        child->SetActive(false);
        // The builder sees the older form: the upgrade comes after it.
        EXPECT_EQ(root.GetComponent<Versioned>()->version, 0);
    });
    EXPECT_EQ(stored->GetComponent<Versioned>()->version, 1);
    EXPECT_EQ(stored->Find("Child")->GetComponent<Versioned>()->version, 1) << "inactive ones too";
    GameObject* copy = Object::Instantiate(*stored);
    EXPECT_EQ(copy->GetComponent<Versioned>()->version, 1);
    // The 1 was copied from the template along with the other fields; an upgrade of the copy would
    // have made it 2.
    EXPECT_EQ(copy->GetComponent<Versioned>()->upgrades, 1) << "a copy is not upgraded again";
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_EQ(plain->AddComponent<Versioned>()->upgrades, 0) << "a scene object is not stored";
}

TEST_F(ScenesTest, DestroyAfterADelayWaitsForThatMuchGameTime) {
    Ref<GameObject> later(GameObject::Create("Later"));
    Ref<GameObject> now(GameObject::Create("Now"));
    Ref<GameObject> gone(GameObject::Create("Gone"));
    Object::Destroy(later.Get(), 0.5F);
    Object::Destroy(now.Get(), 0.0F);
    Object::Destroy(gone.Get(), 0.2F);
    // Destroyed at once while its 0.2 s request is still waiting. The next step of 0.25 s passes
    // that time, so the waiting request has to cope with an object that no longer exists.
    Object::DestroyImmediate(gone.Get());
    Step(0.25);
    EXPECT_FALSE(now) << "no delay: at the end of the frame";
    EXPECT_TRUE(later);
    // A delayed request does not mark the object while the delay runs.
    EXPECT_FALSE(later->IsDestroyRequested());
    // Game time is 0.45 s after this step, still short of 0.5 s; the next step of 0.1 s takes it
    // past.
    Step(0.2);
    EXPECT_TRUE(later);
    Step(0.1);
    EXPECT_FALSE(later) << "0.55 s later";
}

}  // namespace
