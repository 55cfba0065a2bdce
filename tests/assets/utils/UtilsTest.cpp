/*
 * Exercises small helpers: waits for routines, a time guard, an object pool, button actions, a bit
 * mask attribute and folder operations. The tests that need a scene share a fixture and move time
 * on with Step, which also resumes waiting routines and carries out delayed destruction. The bit
 * mask and folder tests need no engine; the latter work on real files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/EngineTestFixture.h"
#include "assets/bundles/TemplateContainer.h"
#include "assets/utils/ActionTimeGuard.h"
#include "assets/utils/EasyOnClickFunctions.h"
#include "assets/utils/ObjectFactory.h"
#include "assets/utils/StubBehaviour.h"
#include "assets/utils/Waits.h"
#include "engine/routines/Task.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace Varko::Util;
using Engine::GameObject;

class UtilsTest : public VarkoTest::EngineTest {
protected:
    // Creates the host on first use and returns the same one for the rest of the test. GoogleTest
    // builds a new fixture for each test, so the pointer starts out null every time.
    StubBehaviour& Host() {
        if (host == nullptr) host = GameObject::Create("Host")->AddComponent<StubBehaviour>();
        return *host;
    }
    StubBehaviour* host = nullptr;
};

using WaitTest = UtilsTest;

// The completion action runs before the routine has even begun to wait. That must not be lost, nor
// resume the routine on the spot: steps is still 1 after the start and becomes 2 in the next
// frame.
TEST_F(WaitTest, CallbackCompletedInsideTheCallGoesOnAtTheNextCheck) {
    int steps = 0;
    // Kept in a named variable because the coroutine reaches its captures through the lambda
    // object, which has to live as long as the routine runs.
    auto routine = [&]() -> Engine::Routine {
        ++steps;
        co_await WaitForCallback([](std::function<void()> done) { done(); });
        ++steps;
    };
    Host().StartRoutine(routine());
    EXPECT_EQ(steps, 1);
    Step();
    EXPECT_EQ(steps, 2);
}

TEST_F(WaitTest, CallbackWaitsUntilTheCompletionActionRuns) {
    std::function<void()> finish;
    bool resumed = false;
    auto routine = [&]() -> Engine::Routine {
        co_await WaitForCallback([&](std::function<void()> done) { finish = std::move(done); });
        resumed = true;
    };
    Host().StartRoutine(routine());
    Step(1.0 / 30.0, 3);
    EXPECT_FALSE(resumed);
    // Only marks the wait as complete; the routine itself goes on in the following step.
    finish();
    Step();
    EXPECT_TRUE(resumed);
}

TEST_F(WaitTest, TaskWaitsWhilePendingAndNotAtAllWithoutATask) {
    // Without a task there is nothing to wait for, so the wait is over at once.
    EXPECT_FALSE(WaitForTask<int>().KeepWaiting());
    Engine::TaskCompletionSource<int> source;
    WaitForTask<int> wait(source.GetTask());
    EXPECT_TRUE(wait.KeepWaiting());

    bool resumed = false;
    auto routine = [&]() -> Engine::Routine {
        co_await WaitForTask<int>(source.GetTask());
        resumed = true;
    };
    Host().StartRoutine(routine());
    Step(1.0 / 30.0, 2);
    EXPECT_FALSE(resumed);
    source.SetResult(3);
    // A direct check sees the result immediately, while the routine waiting on the same task needs
    // one more step.
    EXPECT_FALSE(wait.KeepWaiting());
    Step();
    EXPECT_TRUE(resumed);
}

TEST_F(WaitTest, DestroyOrDisableEndsWhenTheTargetIsInactiveOrGone) {
    GameObject* target = GameObject::Create("Target");
    WaitForDestroyOrDisable wait(target);
    EXPECT_TRUE(wait.KeepWaiting());
    target->SetActive(false);
    EXPECT_FALSE(wait.KeepWaiting());
    // Activated again so that the last check on this target can end only through its destruction,
    // not through its inactive state.
    target->SetActive(true);
    Engine::Object::Destroy(target);
    Step();
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_FALSE(WaitForDestroyOrDisable(nullptr).KeepWaiting());
}

TEST_F(WaitTest, ForeverParksTheRoutine) {
    bool resumed = false;
    auto routine = [&]() -> Engine::Routine {
        co_await WaitForever();
        resumed = true;
    };
    auto handle = Host().StartRoutine(routine());
    Step(1.0, 5);
    EXPECT_FALSE(resumed);
    // Tells a parked routine from one that ended without reaching its last line.
    EXPECT_TRUE(handle.IsRunning());
}

using ActionTimeGuardTest = UtilsTest;

// Set at game time 10.0, the guard holds at 10.4 and is free at 10.5, so the limit itself is
// already outside the hold. Setting it to false releases it at once.
TEST_F(ActionTimeGuardTest, HoldsForHalfASecondOfGameTimeAfterBeingSet) {
    ActionTimeGuard::Init(0.5F);
    ActionTimeGuard guard;
    Step(10.0);
    guard.SetValue(true);
    Step(0.4);
    EXPECT_TRUE(guard.Value());
    Step(0.1);
    EXPECT_FALSE(guard.Value());

    Step(9.5);  // game time 20.0
    guard.SetValue(true);
    guard.SetValue(false);
    EXPECT_FALSE(guard.Value());
}

// At 0.1 seconds the game is younger than the 0.5 second limit. A guard that took 0 as its last
// set time would wrongly hold here, so not being set has to be a state of its own.
TEST_F(ActionTimeGuardTest, ClearedOrNeverSetGuardDoesNotHoldEarlyInTheRun) {
    ActionTimeGuard::Init(0.5F);
    ActionTimeGuard guard;
    Step(0.1);
    EXPECT_FALSE(guard.Value());
    guard.SetValue(true);
    EXPECT_TRUE(guard.Value());
    guard.SetValue(false);
    EXPECT_FALSE(guard.Value());
}

TEST_F(ActionTimeGuardTest, LimitIsSharedByEveryGuard) {
    ActionTimeGuard first;
    ActionTimeGuard second;
    Step(5.0);
    first.SetValue(true);
    second.SetValue(true);
    // The limit is static and applied on reading, not on setting. One second after being set, both
    // guards hold under a limit of 2.0, and the first no longer does under 0.5.
    ActionTimeGuard::Init(2.0F);
    Step(1.0);
    EXPECT_TRUE(first.Value());
    EXPECT_TRUE(second.Value());
    ActionTimeGuard::Init(0.5F);
    EXPECT_FALSE(first.Value());
}

class ObjectFactoryTest : public UtilsTest {
protected:
    // Provides one usable row, "A", and one row without a template path, so that both outcomes of
    // a lookup can be tested.
    ObjectFactoryTest() {
        Engine::Templates::Register("Assets/Test/IconA.prefab", [](GameObject&) {});
        auto table = std::make_shared<Varko::Framework::Bundles::TemplateContainer>();
        auto row = std::make_shared<Varko::Framework::Bundles::TemplateData>();
        row->id = "A";
        row->templatePath = "Assets/Test/IconA.prefab";
        table->items.push_back(row);
        auto empty = std::make_shared<Varko::Framework::Bundles::TemplateData>();
        empty->id = "NoTemplate";
        table->items.push_back(empty);
        factory = GameObject::Create("Factory")->AddComponent<ObjectFactory>();
        factory->templates = table;
    }
    ObjectFactory* factory = nullptr;
};

// A new instance takes the row's id as its name and the factory as its parent. Freeing deactivates
// it and puts it in the pool; the next allocation hands out the same object, active again.
TEST_F(ObjectFactoryTest, FreedInstanceComesBackActive) {
    GameObject* first = factory->AllocateObject("A");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "A");
    EXPECT_EQ(first->Parent(), &factory->GetGameObject());

    factory->FreeObject(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(factory->PooledCount("A"), 1U);

    GameObject* again = factory->AllocateObject("A");
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_NE(factory->AllocateObject("A"), first);  // pool empty: a new one
}

TEST_F(ObjectFactoryTest, UnknownNamesAndMissingTemplatesGiveNone) {
    EXPECT_EQ(factory->AllocateObject("B"), nullptr);
    EXPECT_EQ(factory->AllocateObject("NoTemplate"), nullptr);
    // Without a table even the known name "A" gives null, as nothing has been pooled under it.
    factory->templates.reset();
    EXPECT_EQ(factory->AllocateObject("A"), nullptr);
}

// The instance is created before its component is looked for. When that is missing, the instance
// is pooled and not left behind in the scene.
TEST_F(ObjectFactoryTest, InstanceWithoutTheAskedComponentGoesBackToThePool) {
    EXPECT_EQ(factory->AllocateObject<StubBehaviour>("A"), nullptr);
    EXPECT_EQ(factory->PooledCount("A"), 1U);
}

// FreeObject files an instance under its current name. The pool is consulted before the table,
// which is why "Renamed" can be allocated although no row has that id.
TEST_F(ObjectFactoryTest, RenamedInstanceReturnsToTheStackOfItsNewName) {
    GameObject* instance = factory->AllocateObject("A");
    instance->SetName("Renamed");
    factory->FreeObject(instance);
    EXPECT_EQ(factory->PooledCount("A"), 0U);
    EXPECT_EQ(factory->AllocateObject("Renamed"), instance);
}

TEST_F(ObjectFactoryTest, PooledInstanceDestroyedMeanwhileIsSkipped) {
    GameObject* instance = factory->AllocateObject("A");
    factory->FreeObject(instance);
    Engine::Object::Destroy(instance);
    Step();
    // The pool still has an entry for the destroyed object and must pass over it. The pointers are
    // not compared, since a new object may be given the old address.
    GameObject* fresh = factory->AllocateObject("A");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->ActiveSelf());
}

using EasyOnClickFunctionsTest = UtilsTest;

TEST_F(EasyOnClickFunctionsTest, TargetOperations) {
    auto* functions = GameObject::Create("Buttons")->AddComponent<EasyOnClickFunctions>();
    functions->SwitchTargetActivity();  // no target: nothing
    GameObject* target = GameObject::Create("Target");
    functions->target = target;

    functions->SwitchTargetActivity();
    EXPECT_FALSE(target->ActiveSelf());
    functions->SwitchTargetActivity();
    EXPECT_TRUE(target->ActiveSelf());
    functions->DisableTarget();
    EXPECT_FALSE(target->ActiveSelf());
    functions->EnableTarget();
    EXPECT_TRUE(target->ActiveSelf());
    // The object goes away during the next step, after which the stored reference reads as null.
    functions->DestroyTarget();
    Step();
    EXPECT_EQ(functions->target.Get(), nullptr);
}

TEST_F(EasyOnClickFunctionsTest, SetInactiveAndEventProxy) {
    GameObject* object = GameObject::Create("Self");
    auto* self = object->AddComponent<SceneObjectExtensions>();
    self->SetInactive(true);
    EXPECT_FALSE(object->ActiveSelf());
    self->SetInactive(false);
    EXPECT_TRUE(object->ActiveSelf());

    auto* proxy = object->AddComponent<EventProxy>();
    int fired = 0;
    proxy->ev.AddListener([&] { ++fired; });
    // The listener captures the counter by reference, so the original and its copy both raise the
    // same one.
    auto* copy = Engine::Object::Instantiate(*proxy);
    proxy->Fire();
    copy->Fire();
    EXPECT_EQ(fired, 2);  // authored listeners travel with the copy
}

}  // namespace

#include <filesystem>
#include <fstream>

#include "assets/utils/FieldAttributes.h"
#include "assets/utils/FileUtils.h"

namespace {

// Values are held between 1 and 32: 0 becomes 1, 40 becomes 32, and 12 stays as it is.
TEST(BitMaskAttribute, ClampsTheBitCount) {
    EXPECT_EQ(Varko::Util::BitMaskAttribute(0).NumBits, 1);
    EXPECT_EQ(Varko::Util::BitMaskAttribute(40).NumBits, 32);
    EXPECT_EQ(Varko::Util::BitMaskAttribute(12).NumBits, 12);
}

class FileUtilsTest : public ::testing::Test {
protected:
    // The test name in the path keeps tests of one run apart. The folder is removed first because
    // a run that was cut short may have left files, and the subfolders are created before Write,
    // which makes none.
    FileUtilsTest() {
        root = std::filesystem::temp_directory_path() /
               ("varko-fileutils-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "src" / "sub");
        Write(root / "src" / "a.txt", "A");
        Write(root / "src" / "sub" / "b.txt", "B");
    }
    ~FileUtilsTest() override { std::filesystem::remove_all(root); }

    // Replaces existing content. The temporary stream closes at the end of the statement, so the
    // text is on disk before anything reads it.
    static void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }
    // A file that cannot be opened reads as an empty string, so a missing copy fails the
    // comparison with its expected text.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path root;
};

TEST_F(FileUtilsTest, CopiesFilesAndSubfoldersOverwriting) {
    std::filesystem::create_directories(root / "dst");
    Write(root / "dst" / "a.txt", "old");
    Varko::Util::FileUtils::DirectoryCopy(root / "src", root / "dst");
    EXPECT_EQ(Read(root / "dst" / "a.txt"), "A");
    EXPECT_EQ(Read(root / "dst" / "sub" / "b.txt"), "B");
}

// A missing source must be detected before the destination is created, and cleaning a missing
// folder must not create it.
TEST_F(FileUtilsTest, MissingFoldersFailAndCreateNothing) {
    EXPECT_THROW(Varko::Util::FileUtils::DirectoryCopy(root / "none", root / "dst"), std::filesystem::filesystem_error);
    EXPECT_FALSE(std::filesystem::exists(root / "dst"));
    EXPECT_THROW(Varko::Util::FileUtils::CleanUpDirectory(root / "none"), std::filesystem::filesystem_error);
    EXPECT_FALSE(std::filesystem::exists(root / "none"));
}

// Files and nested folders go, but the folder itself stays.
TEST_F(FileUtilsTest, CleanUpLeavesTheFolderEmpty) {
    Varko::Util::FileUtils::CleanUpDirectory(root / "src");
    EXPECT_TRUE(std::filesystem::is_directory(root / "src"));
    EXPECT_TRUE(std::filesystem::is_empty(root / "src"));
}

}  // namespace
