// The update stages visit only the behaviours with work there: what they keep of the components as
// those are added, enabled, disabled and destroyed, during the stage too.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneAccess.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Component;
using Engine::GameObject;
using Engine::Object;
using Engine::Ref;
using Engine::SceneAccess;

/// Only a start: nothing to do in the update stages.
class StartOnly : public Component {
public:
    ENGINE_CLONEABLE(StartOnly)
    int starts = 0;

protected:
    void Start() override { ++starts; }
};

class Ticker : public Component {
public:
    using Component::PauseUpdates;
    using Component::PauseUpdatesFor;
    using Component::PauseUpdatesForRealtime;
    using Component::PauseUpdatesUntilInput;
    using Component::ResumeUpdates;
    int starts = 0;
    int updates = 0;
    int lateUpdates = 0;
    int* tally = nullptr;  // counts the updates too, past the component's end
    /// Runs once, in the next Update.
    std::function<void()> once;

protected:
    void Start() override { ++starts; }
    void Update() override {
        ++updates;
        if (tally) ++*tally;
        if (auto run = std::exchange(once, nullptr)) run();
    }
    void LateUpdate() override { ++lateUpdates; }
};

/// Update only; the late update is the base one.
class UpdateOnly : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class StageListTest : public VarkoTest::EngineTest {};

TEST_F(StageListTest, BehavioursWithoutAnUpdateOfTheirOwnLeaveTheStages) {
    GameObject* plain = GameObject::Create("Plain");
    auto* startOnly = plain->AddComponent<StartOnly>();
    auto* updateOnly = GameObject::Create("UpdateOnly")->AddComponent<UpdateOnly>();
    auto* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
    EXPECT_EQ(SceneAccess::UpdateListSize(), 3U);

    Step(1.0 / 30, 3);
    EXPECT_EQ(startOnly->starts, 1);
    EXPECT_EQ(updateOnly->updates, 3);
    EXPECT_EQ(ticker->updates, 3);
    EXPECT_EQ(ticker->lateUpdates, 3);
    EXPECT_EQ(SceneAccess::UpdateListSize(), 2U) << "only the two with an Update";
    EXPECT_EQ(SceneAccess::LateUpdateListSize(), 1U) << "only the ticker has a LateUpdate";

    // A copy knows what its type lacks; a copy starts once all the same.
    GameObject* copy = Object::Instantiate(*plain);
    EXPECT_EQ(SceneAccess::UpdateListSize(), 2U);
    Step();
    EXPECT_EQ(copy->GetComponent<StartOnly>()->starts, 1 + 1) << "the original's count, copied, and its own start";

    // Disabled, deactivated or destroyed, a behaviour leaves; back, it returns.
    ticker->SetEnabled(false);
    updateOnly->GetGameObject().SetActive(false);
    EXPECT_EQ(SceneAccess::UpdateListSize(), 0U);
    EXPECT_EQ(SceneAccess::LateUpdateListSize(), 0U);
    Step();
    EXPECT_EQ(ticker->updates, 4);
    ticker->SetEnabled(true);
    updateOnly->GetGameObject().SetActive(true);
    EXPECT_EQ(SceneAccess::UpdateListSize(), 2U);
    Step();
    EXPECT_EQ(ticker->updates, 5);
    EXPECT_EQ(updateOnly->updates, 5);
    Object::DestroyImmediate(&ticker->GetGameObject());
    EXPECT_EQ(SceneAccess::UpdateListSize(), 1U);
    EXPECT_EQ(SceneAccess::LateUpdateListSize(), 0U);
}

// An earlier behaviour's Update changes others while the stage runs; the stage visits what is on
// its list when it gets there, as a walk of every component in creation order would: a component
// enabled after the one running is updated in the same frame, one before it from the next frame;
// one made during the stage starts in the next frame.
TEST_F(StageListTest, ChangesDuringTheStageTakeEffectAsInCreationOrder) {
    struct Case {
        std::string name;
        std::function<void(Ticker& earlier, Ticker& later)> before;  // between frames
        std::function<void(Ticker& earlier, Ticker& later)> during;  // in the middle one's Update
        int earlierThen, laterThen;  // updates in that frame
        int earlierNext, laterNext;  // and in the next
    };
    const auto noop = [](Ticker&, Ticker&) {};
    const std::vector<Case> cases = {
        {"disables the later one", noop, [](Ticker&, Ticker& later) { later.SetEnabled(false); }, 1, 0, 1, 0},
        {"disables the earlier one", noop, [](Ticker& earlier, Ticker&) { earlier.SetEnabled(false); }, 1, 1, 0, 1},
        {"enables the later one", [](Ticker&, Ticker& later) { later.SetEnabled(false); },
         [](Ticker&, Ticker& later) { later.SetEnabled(true); }, 1, 1, 1, 1},
        {"enables the earlier one", [](Ticker& earlier, Ticker&) { earlier.SetEnabled(false); },
         [](Ticker& earlier, Ticker&) { earlier.SetEnabled(true); }, 0, 1, 1, 1},
        {"deactivates and reactivates the later one", noop,
         [](Ticker&, Ticker& later) {
             later.GetGameObject().SetActive(false);
             later.GetGameObject().SetActive(true);
         },
         1, 1, 1, 1},
        {"destroys the later one at the end of the frame", noop,
         [](Ticker&, Ticker& later) { Object::Destroy(&later.GetGameObject()); }, 1, 0, 1, 0},
        {"destroys the later one at once", noop,
         [](Ticker&, Ticker& later) { Object::DestroyImmediate(&later.GetGameObject()); }, 1, 0, 1, 0},
        {"destroys the earlier one at once", noop,
         [](Ticker& earlier, Ticker&) { Object::DestroyImmediate(&earlier.GetGameObject()); }, 1, 1, 0, 1},
        {"pauses the later one's updates", noop, [](Ticker&, Ticker& later) { later.PauseUpdates(); }, 1, 0, 1, 0},
        {"resumes the later one's updates", [](Ticker&, Ticker& later) { later.PauseUpdates(); },
         [](Ticker&, Ticker& later) { later.ResumeUpdates(); }, 1, 1, 1, 1},
        {"resumes the earlier one's updates", [](Ticker& earlier, Ticker&) { earlier.PauseUpdates(); },
         [](Ticker& earlier, Ticker&) { earlier.ResumeUpdates(); }, 0, 1, 1, 1},
        {"resumes a disabled one's updates", [](Ticker&, Ticker& later) { later.SetEnabled(false); },
         [](Ticker&, Ticker& later) {
             later.PauseUpdates();
             later.ResumeUpdates();
         },
         1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* earlier = GameObject::Create("Earlier")->AddComponent<Ticker>();
        auto* middle = GameObject::Create("Middle")->AddComponent<Ticker>();
        auto* later = GameObject::Create("Later")->AddComponent<Ticker>();
        int earlierUpdates = 0, laterUpdates = 0;
        earlier->tally = &earlierUpdates;
        later->tally = &laterUpdates;
        Ref<Ticker> earlierRef(earlier), laterRef(later);
        Step();
        c.before(*earlier, *later);
        middle->once = [&] { c.during(*earlier, *later); };
        Step();
        EXPECT_EQ(earlierUpdates, 1 + c.earlierThen);
        EXPECT_EQ(laterUpdates, 1 + c.laterThen);
        Step();
        EXPECT_EQ(earlierUpdates, 1 + c.earlierThen + c.earlierNext);
        EXPECT_EQ(laterUpdates, 1 + c.laterThen + c.laterNext);
        EXPECT_EQ(middle->updates, 3);
        // The lists hold exactly the live enabled tickers.
        const std::size_t live = 1 + (earlierRef && earlierRef->IsActiveAndEnabled() ? 1 : 0) +
                                 (laterRef && laterRef->IsActiveAndEnabled() && !laterRef->GetGameObject().IsDestroyRequested() ? 1 : 0);
        const std::size_t paused = (earlierRef && earlierRef->UpdatesPaused() ? 1 : 0) +
                                   (laterRef && laterRef->IsActiveAndEnabled() && laterRef->UpdatesPaused() ? 1 : 0);
        EXPECT_EQ(SceneAccess::UpdateListSize(), live - paused);
        EXPECT_EQ(SceneAccess::LateUpdateListSize(), live) << "a pause keeps the late update";
        for (const auto& root : Engine::SceneManager::RootObjects()) Object::DestroyImmediate(root);
    }
}

TEST_F(StageListTest, AComponentMadeDuringTheStageStartsInTheNextFrame) {
    auto* maker = GameObject::Create("Maker")->AddComponent<Ticker>();
    Step();
    Ticker* made = nullptr;
    maker->once = [&] { made = GameObject::Create("Made")->AddComponent<Ticker>(); };
    Step();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->starts, 0);
    EXPECT_EQ(made->updates, 0);
    EXPECT_EQ(made->lateUpdates, 0);
    Step();
    EXPECT_EQ(made->starts, 1);
    EXPECT_EQ(made->updates, 1);
    EXPECT_EQ(made->lateUpdates, 1);
}

// What a paused component uses to know how far the frame has gone: whether the update stage has
// passed its place in the order, before the stage, during it (around the running one) and after.
TEST_F(StageListTest, TheUpdateStagePassesAComponentsPlaceInCreationOrder) {
    auto* earlier = GameObject::Create("Earlier")->AddComponent<Ticker>();
    auto* middle = GameObject::Create("Middle")->AddComponent<Ticker>();
    auto* later = GameObject::Create("Later")->AddComponent<Ticker>();
    later->PauseUpdates();
    Step();
    std::vector<bool> seen;
    const auto look = [&] {
        seen = {earlier->UpdatePassedThisFrame(), middle->UpdatePassedThisFrame(), later->UpdatePassedThisFrame()};
    };
    EXPECT_TRUE(earlier->UpdatePassedThisFrame() && later->UpdatePassedThisFrame()) << "between frames";
    const auto early = player->AddStageCallback(Engine::FrameStage::EarlyUpdate, look);
    Step();
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false})) << "before this frame's stage";
    player->RemoveStageCallback(early);
    middle->once = look;
    Step();
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false})) << "in the middle one's update";
    const auto late = player->AddStageCallback(Engine::FrameStage::LateUpdate, look);
    Step();
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true})) << "after the stage, paused or not";
    player->RemoveStageCallback(late);
}

// A pause with a wake: the first frame at or past its time (game time follows the time scale, real
// time does not) or the first frame with input runs the component again, at its place; a resume or
// another pause before then takes the wake's place, and a component gone meanwhile leaves nothing.
TEST_F(StageListTest, APauseWithAWakeRunsAgainFromTheFirstFrameDue) {
    auto* game = GameObject::Create("Game")->AddComponent<Ticker>();
    auto* real = GameObject::Create("Real")->AddComponent<Ticker>();
    auto* input = GameObject::Create("Input")->AddComponent<Ticker>();
    auto* replaced = GameObject::Create("Replaced")->AddComponent<Ticker>();
    auto* resumed = GameObject::Create("Resumed")->AddComponent<Ticker>();
    auto* gone = GameObject::Create("Gone")->AddComponent<Ticker>();
    const std::vector<Ticker*> all = {game, real, input, replaced, resumed};
    const auto updates = [&] {
        std::vector<int> counts;
        for (const Ticker* ticker : all) counts.push_back(ticker->updates);
        return counts;
    };
    Step(0.25);  // game and real time 0.25
    game->PauseUpdatesFor(0.5);
    real->PauseUpdatesForRealtime(0.5);
    input->PauseUpdatesUntilInput();
    replaced->PauseUpdatesFor(10);
    replaced->PauseUpdatesForRealtime(0.25);
    resumed->PauseUpdatesForRealtime(0.25);
    resumed->ResumeUpdates();
    resumed->PauseUpdates();
    gone->PauseUpdatesFor(0.25);
    Object::DestroyImmediate(&gone->GetGameObject());
    Engine::Time::SetTimeScale(0.5F);

    Step(0.25);  // real 0.5, game 0.375
    EXPECT_EQ(updates(), (std::vector<int>{1, 1, 1, 2, 1})) << "the replacing wake's time came";
    replaced->PauseUpdates();
    Step(0.25);  // real 0.75, game 0.5
    EXPECT_EQ(updates(), (std::vector<int>{1, 2, 1, 2, 1})) << "real time: 0.5 s after the pause";
    Step(0.25, 2);  // game 0.75
    EXPECT_EQ(updates(), (std::vector<int>{2, 4, 1, 2, 1})) << "game time: 0.5 s of it after the pause";
    Step(0.25, 40);
    EXPECT_EQ(input->updates, 1) << "no input, no wake";
    EXPECT_EQ(resumed->updates, 1) << "its resume took the wake away";

    Engine::Input::QueueKey(Engine::KeyCode::A, true);
    Step();
    EXPECT_EQ(input->updates, 2);
    input->PauseUpdatesUntilInput();
    Step();
    EXPECT_EQ(input->updates, 3) << "the key is still held";
    Engine::Input::QueueKey(Engine::KeyCode::A, false);
    Step();
    EXPECT_EQ(input->updates, 4) << "the key came up";
    input->PauseUpdatesUntilInput();
    Step(0.25, 3);
    EXPECT_EQ(input->updates, 4) << "nothing held, nothing came";
    Engine::Time::SetTimeScale(1.0F);
}

}  // namespace
