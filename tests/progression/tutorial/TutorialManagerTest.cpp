/*
 * Checks how the tutorial manager moves through its steps and how scene components follow it, with
 * a scripted server and an engine player run side by side. The server's side of the tutorial is a
 * single item whose first number is the active step. The manager predicts the next step as soon as
 * one is completed, and the server's later record confirms or overrides that. Components find the
 * manager, counters and action queue through a fake context that the fixture installs globally, so
 * the scene has to be torn down before those objects go.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "core/views/framework/Contexts.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Player.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "progression/tutorial/HintObject.h"
#include "progression/tutorial/ActiveAfterTutorialFinish.h"
#include "progression/tutorial/ActiveAfterTutorialStep.h"
#include "progression/tutorial/CompleteStepOnClick.h"
#include "progression/tutorial/HudBlocker.h"
#include "progression/tutorial/ShowTutorialHintOnStep.h"
#include "progression/tutorial/TutorialStepObject.h"
#include "progression/tutorial/TutorialConfig.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialStepAsset.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "tests/support/assets/InMemoryAssets.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/support/client/ServerClientFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
using namespace Varko::Tutorial;

/// The context the components reach: the tutorial and the action queue.
class FakeContext final : public Varko::Framework::IViewContext, public IProgressionViewContext {
public:
    // Keeps references, not copies, so the three objects must outlive the context. The fixture
    // declares them ahead of it for that reason. The accessors for everything else answer null.
    FakeContext(TutorialManager& tutorial, Varko::Core::ActionQueue& queue, Varko::Core::Counters& counters)
        : tutorial(tutorial), queue(queue), counters(counters) {}
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return &counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    TutorialManager* TutorialOrNull() override { return &tutorial; }
    HintManager* HintManagerOrNull() override { return nullptr; }
    Varko::Core::ActionQueue* ActionQueueOrNull() override { return &queue; }
    Varko::Player::PlayerData* PlayerOrNull() override { return nullptr; }
    Varko::Features::IOfferTrigger* OffersOrNull() override { return nullptr; }
    Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return nullptr; }

private:
    TutorialManager& tutorial;
    Varko::Core::ActionQueue& queue;
    Varko::Core::Counters& counters;
};

// Sets up ten steps, a context for the components and a connected client with no tutorial item
// yet. The tutorial starts with the first SendStep of a test.
class TutorialTest : public ServerClientTest {
protected:
    TutorialTest() {
        auto config = std::make_shared<TutorialConfig>();
        for (int i = 1; i <= 10; ++i) {
            // Step numbers start at 1 while the list starts at 0, so Step1 sits at index 0 and
            // Step10 at index 9.
            config->stepList.push_back(TutorialStepAsset::Named("Assets/Varko/Tutorial/Steps/Step" + std::to_string(i) + ".asset"));
        }
        // Index 6 is Step7, the one step that a purchase completes.
        config->purchaseStepList = {config->stepList[6]};
        // The config has to be stored under its path before Configure runs, since the manager gets
        // it from these assets.
        assets.Put<TutorialConfig>(TutorialConfig::PATH, config);
        tutorial.Configure();
        // Counts how often the manager announces a change. Tests compare this number to tell a
        // silent update from an announced one.
        tutorial.Updated.Subscribe([this] { ++updates; });
        // The context is set globally, not per object, so it must be in place before a test
        // creates its first component.
        Varko::Framework::GameBehaviour::SetContext(&context);
        Varko::Framework::Contexts::Register<Varko::Tutorial::IProgressionViewContext>(context);
        // The two templates differ in one point: this one carries a HudBlocker and the bare one
        // carries no component, so nothing on it can receive HideAndDestroy.
        hintTemplate = Engine::Templates::Register("Assets/Varko/Tutorial/Hint.prefab",
                                                   [](Engine::GameObject& root) { root.AddComponent<HudBlocker>(); });
        bareTemplate = Engine::Templates::Register("Assets/Varko/Tutorial/BareHint.prefab", [](Engine::GameObject&) {});
        Connect();
        // Only the descriptor is sent here. Without an item of this type no tutorial is running
        // when the constructor ends.
        script->Receive(Descriptors({{ItemType::bootstrap, ItemClass::tutorial}}), Now());
        auto initial = std::make_shared<com::brisenkovald::core::protocol::MsgItems::Initial>();
        initial->mutable_items()->set_game_time(1'000'000);
        script->Receive(initial, Now());
        Frame();
    }
    ~TutorialTest() override {
        // The scene goes before the managers its components follow, as in the game.
        player.reset();
        // The context is a member of this fixture, so the global pointer to it must be cleared
        // before the member dies, or it would dangle into the next test.
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Engine::Templates::Clear();
    }

    /// A frame of the engine and the client together.
    void Step() {
        // The client goes first, so a record queued before the call has reached the manager by the
        // time the components run their frame.
        Frame();
        player->RunFrame();
    }
    void SendStep(std::int32_t step) {
        auto list = std::make_shared<ItemList>();
        // The same item id 9 is used on every call: the first one creates the tutorial item and
        // later ones update it. Tests end the tutorial by deleting id 9.
        Record(*list, 9, ItemType::bootstrap).set_num1(step);
        script->Receive(list, Now());
        Step();
    }
    [[nodiscard]] std::shared_ptr<const TutorialStepAsset> StepAsset(int number) const {
        // Takes the step number, not the index: 3 gives stepList[2]. Number 0 wraps to a huge
        // index, and at() throws instead of reading outside the list.
        return tutorial.ConfigOrNull()->stepList.at(static_cast<std::size_t>(number - 1));
    }
    // Reduces the sent actions to pairs of choice and first argument, in sending order, and passes
    // over other messages. Completing step 3 appears as {2, 3}.
    [[nodiscard]] std::vector<std::pair<std::int32_t, std::int32_t>> Sent() const {
        std::vector<std::pair<std::int32_t, std::int32_t>> sent;
        for (const auto& message : script->sent) {
            if (const auto* a = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get())) {
                sent.emplace_back(a->choice(), a->arg1());
            }
        }
        return sent;
    }
    [[nodiscard]] std::size_t HintsOnScreen(const std::string& name) const {
        std::size_t count = 0;
        for (auto* object : Engine::SceneManager::RootObjects()) {
            // Matches the start of the name, so "Hint" does not count "BareHint". Objects already
            // marked for destruction are left out, because they can stay in the scene until a
            // later frame.
            if (object->Name().rfind(name, 0) == 0 && !object->IsDestroyRequested()) ++count;
        }
        return count;
    }

    // As the first member it would be destroyed last, after the managers. The destructor therefore
    // resets it by hand.
    std::unique_ptr<Engine::Player> player = std::make_unique<Engine::Player>(clock);
    Varko::Testing::InMemoryAssets assets;
    // Members are built in declaration order: this needs assets, the queue needs counters, and the
    // context needs all three. Moving one up would hand out a reference to an object not yet
    // built.
    TutorialManager tutorial{client, assets};
    Varko::Core::Counters counters;
    Varko::Core::ActionQueue queue{counters};
    FakeContext context{tutorial, queue, counters};
    Engine::GameObject* hintTemplate = nullptr;
    Engine::GameObject* bareTemplate = nullptr;
    int updates = 0;
};

TEST_F(TutorialTest, CompletingAStepPredictsTheNextAndAbsorbsTheServersConfirmation) {
    SendStep(3);
    EXPECT_TRUE(tutorial.Active());
    EXPECT_EQ(updates, 1);
    // No frame runs between this call and the checks below, so both the new step number and the
    // announcement come from the call itself.
    tutorial.CompleteStep(*StepAsset(3));
    EXPECT_EQ(tutorial.ActiveStepNumber(), 4);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(tutorial.IsStepActive(*StepAsset(4)));
    EXPECT_TRUE(tutorial.IsStepActiveOrPassed(*StepAsset(2)));
    // The record names step 4, which the manager already shows, so there is no change to announce.
    SendStep(4);
    Step();
    EXPECT_EQ(updates, 2) << "the server's confirmation of the predicted step raises nothing";
    // One action in all: choice 2 with the number of the completed step, 3. The confirmation
    // triggers no second one.
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 3}}));
}

TEST_F(TutorialTest, TheLastStepFinishesWithMarkReadAndRaisesOnlyAtRemoval) {
    SendStep(10);
    // Taken after SendStep, because starting the tutorial is itself announced.
    const int before = updates;
    tutorial.CompleteStep(*StepAsset(10));
    EXPECT_EQ(updates, before);
    // The number runs one past the list, 10 + 1 = 11, until the server deletes the item. After
    // that it falls back to 0.
    EXPECT_EQ(tutorial.ActiveStepNumber(), 11);
    Step();
    Step();
    // The last step goes out as choice 5 with no step number, unlike the {2, step} of the steps
    // before it.
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 0}}));
    auto list = std::make_shared<ItemList>();
    list->add_deleted(9);
    script->Receive(list, Now());
    Step();
    EXPECT_EQ(updates, before + 1);
    EXPECT_FALSE(tutorial.Active());
    EXPECT_EQ(tutorial.ActiveStepNumber(), 0);
}

TEST_F(TutorialTest, GreedyClicksCompleteARunOfListedSteps) {
    struct Case {
        std::vector<int> listed;
        bool greedy;
        std::int32_t after;
    };
    // All cases start at step 4. Greedy with 4, 5, 6 completes three steps and ends at 7. Greedy
    // with 4, 6 stops at 5, which is not listed. Without greedy, one click completes step 4 alone.
    for (const Case& c : {Case{{4, 5, 6}, true, 7}, Case{{4, 6}, true, 5}, Case{{4, 5, 6}, false, 5}}) {
        // The previous case left the predicted step at 7 or 5. The server's record has to win over
        // that prediction for this case to start from 4.
        SendStep(4);
        Engine::GameObject* button = Engine::GameObject::Create("Button");
        auto* click = button->AddComponent<CompleteStepOnClick>();
        for (const int n : c.listed) click->steps.push_back(StepAsset(n));
        click->greedy = c.greedy;
        // The click is only queued here; the player's next frame delivers it.
        Engine::EventTrigger::Queue(*button, Engine::EventTriggerType::PointerClick);
        player->RunFrame();
        EXPECT_EQ(tutorial.ActiveStepNumber(), c.after) << click->steps.size() << (c.greedy ? " greedy" : "");
        // Destruction takes effect with the frame below, so the next case starts with its own
        // button alone.
        Engine::Object::Destroy(button);
        player->RunFrame();
    }
}

TEST_F(TutorialTest, AStepHintWaitsForThePopUpsAndIsDroppedWhenTheStepMoved) {
    SendStep(2);
    Engine::GameObject* blocker = Engine::Templates::Register("Assets/Varko/Tutorial/Blocker.prefab",
                                                              [](Engine::GameObject& root) { root.AddComponent<HudBlocker>(); });
    // One open pop-up is what holds the hint back; setting the counter to 0 further down releases
    // it.
    counters.SetValue(Varko::Core::CounterID::NumActivePopUps, 1);
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    auto* show = holder->AddComponent<ShowTutorialHintOnStep>();
    show->stepList = {StepAsset(2)};
    show->hint = Engine::Ref<Engine::GameObject>(hintTemplate);
    show->awaitPopups = true;
    show->awaitBlockerOrNull = Engine::Ref<Engine::GameObject>(blocker);
    // The component was added with empty fields. Switching it off and on makes it look at the
    // active step again, now with its list and hint filled in.
    show->SetEnabled(false);
    show->SetEnabled(true);
    EXPECT_EQ(HintsOnScreen("Blocker"), 1u) << "the blocker shows at once";
    player->RunFrame();
    queue.Bump();
    EXPECT_EQ(HintsOnScreen("Hint"), 0u);
    counters.SetValue(Varko::Core::CounterID::NumActivePopUps, 0);
    player->RunFrame();
    // With no pop-up open, this bump lets the queued hint through, and the frame after it clears
    // away the blocker.
    queue.Bump();
    player->RunFrame();
    EXPECT_EQ(HintsOnScreen("Hint"), 1u);
    EXPECT_EQ(HintsOnScreen("Blocker"), 0u) << "the second step hint replaced the first through HideAndDestroy";

    // A queued hint of a step that has moved on by the time the pop-ups close shows nothing.
    show->stepList = {StepAsset(2), StepAsset(3)};
    counters.SetValue(Varko::Core::CounterID::NumActivePopUps, 1);
    // Step 3 is listed, so its blocker appears at once and its hint is queued behind the open
    // pop-up. Step 5 is not listed and arrives before the pop-up closes.
    SendStep(3);
    SendStep(5);
    counters.SetValue(Varko::Core::CounterID::NumActivePopUps, 0);
    player->RunFrame();
    queue.Bump();
    player->RunFrame();
    EXPECT_EQ(HintsOnScreen("Hint"), 0u) << "step 3's hint was queued, but step 3 has passed";
    EXPECT_EQ(HintsOnScreen("Blocker"), 1u) << "its blocker replaced step 2's hint at once";
}

TEST_F(TutorialTest, AHintWithoutReceiverIsDestroyedAndStepZeroShowsNone) {
    SendStep(1);
    tutorial.ActiveStepHint(*bareTemplate);
    EXPECT_EQ(HintsOnScreen("BareHint"), 1u);
    // Clears earlier entries so the count of exactly one error below belongs to completing the
    // step.
    log.entries.clear();
    // Completing the step asks its hint to hide itself. The bare hint has no component to answer,
    // which logs the error, and it must be destroyed all the same.
    tutorial.CompleteStep(*StepAsset(1));
    player->RunFrame();
    EXPECT_EQ(HintsOnScreen("BareHint"), 0u) << "never left on screen forgotten";
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(log.OfType(Engine::LogType::Error).at(0).message, "SendMessage HideAndDestroy has no receiver!");

    SendStep(0);
    tutorial.ActiveStepHint(*hintTemplate);
    EXPECT_EQ(HintsOnScreen("Hint"), 0u) << "step 0 names no step";
    bool named = false;
    // The 10 is the length of the configured step list.
    for (const auto& entry : log.entries) named = named || entry.message == "[Tutorial] Step 0 of 10";
    EXPECT_TRUE(named);
}

TEST_F(TutorialTest, ObjectsFollowTheActiveStep) {
    Engine::GameObject* after = Engine::GameObject::Create("AfterStep5");
    // Watches step 5: still inactive at step 4, active at step 6, since a step that has passed
    // counts too.
    after->AddComponent<ActiveAfterTutorialStep>()->step = StepAsset(5);
    Engine::GameObject* finish = Engine::GameObject::Create("AfterFinish");
    finish->AddComponent<ActiveAfterTutorialFinish>();
    Engine::GameObject* stepObject = Engine::GameObject::Create("Step6Object");
    stepObject->AddComponent<TutorialStepObject>()->steps = {StepAsset(6)};
    // The object is switched off as soon as the component has its place, before any tutorial item
    // exists.
    EXPECT_FALSE(stepObject->ActiveSelf());

    SendStep(4);
    EXPECT_FALSE(after->ActiveSelf());
    EXPECT_FALSE(finish->ActiveSelf());
    SendStep(6);
    EXPECT_TRUE(after->ActiveSelf());
    EXPECT_TRUE(stepObject->ActiveSelf());
    // A purchase completes the active step only if the config lists it as a purchase step. Step 6
    // is not listed, so nothing moves; step 7 is, and the number goes to 8.
    tutorial.OnPurchase();
    EXPECT_EQ(tutorial.ActiveStepNumber(), 6) << "step 6 is no purchase step";
    SendStep(7);
    tutorial.OnPurchase();
    EXPECT_EQ(tutorial.ActiveStepNumber(), 8);
    EXPECT_FALSE(stepObject->ActiveSelf());

    auto list = std::make_shared<ItemList>();
    // Deleting the item ends the tutorial. That turns on the object waiting for the finish and
    // leaves the step 5 object untouched.
    list->add_deleted(9);
    script->Receive(list, Now());
    Step();
    EXPECT_TRUE(finish->ActiveSelf());
    EXPECT_TRUE(after->ActiveSelf()) << "left as it was once no tutorial runs";
}

TEST(HintObject, EnablingShowsTheStateAgainAndShowOnStartWaitsItsDelay) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player(clock);
    Engine::GameObject* marker = Engine::GameObject::Create("Marker");
    auto* animator = marker->AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddParameter("State", Engine::AnimatorControllerParameterType::Int);
    animator->SetRuntimeAnimatorController(controller);
    // Inactive while the component is added and configured, so it first wakes with showOnStart and
    // the delay already set.
    marker->SetActive(false);
    auto* hint = marker->AddComponent<HintObject>();
    hint->showOnStart = true;
    hint->showDelay = 0.5F;
    marker->SetActive(true);
    player.RunFrame();
    EXPECT_EQ(hint->State(), HintObjectState::None);
    // Moves past the 0.5 second delay. The frame before this ran with no time passed, so the state
    // was still None.
    clock->Advance(0.6);
    player.RunFrame();
    player.RunFrame();
    EXPECT_EQ(hint->State(), HintObjectState::Shown);
    EXPECT_EQ(animator->GetInteger("State"), 1);
    hint->SetState(HintObjectState::Hidden);
    // Overwrites the animator's value behind the hint's back. The 2 read at the end can then only
    // come from enabling, which writes the Hidden state again.
    animator->SetInteger("State", 0);
    marker->SetActive(false);
    marker->SetActive(true);
    EXPECT_EQ(animator->GetInteger("State"), 2);
}

}  // namespace
}  // namespace VarkoTest
