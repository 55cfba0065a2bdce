// Listeners of a copied object's events: bound ones follow the copy of their target, plain ones are
// copied as they stand; a listener is removed by its id, also while the event runs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/utils/SerializableEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Varko::Util::SerializableEvent;

/// Holds the event as a member copied with the component.
class Holder final : public Engine::Component {
public:
    ENGINE_CLONEABLE(Holder)
    SerializableEvent<bool> changed;
};

/// Copies its events in the body of its copy constructor, and keeps one in a list.
class AssigningHolder final : public Engine::Component {
public:
    ENGINE_CLONEABLE(AssigningHolder)
    AssigningHolder() = default;
    // The events start out empty and receive their listeners by assignment and push_back, not in
    // the initialiser list. As the vector grows, events already in it may also be relocated, and
    // their listeners have to survive that.
    AssigningHolder(const AssigningHolder& other) : Component(other) {
        changed = other.changed;
        for (const auto& event : other.more) more.push_back(event);
    }
    SerializableEvent<bool> changed;
    std::vector<SerializableEvent<bool>> more;
};

// Counts only calls with true, so an Invoke(false) can switch a label off without changing the
// hits.
class Counter final : public Engine::Component {
public:
    ENGINE_CLONEABLE(Counter)
    void Count(bool on) { hits += on ? 1 : 0; }
    int hits = 0;
};

class SerializableEventTest : public VarkoTest::EngineTest {
protected:
    // The template registry is static and outlasts a test. The registered builder captures locals
    // of the test by reference, so it must not stay registered.
    ~SerializableEventTest() override { Engine::Templates::Clear(); }

    // Needs a child named "Target" that has a Counter; the result of neither lookup is checked.
    static Counter& CounterOf(GameObject& root) { return *root.Find("Target")->GetComponent<Counter>(); }
};

TEST_F(SerializableEventTest, BoundListenersActOnTheCopyAndPlainOnesStayAsTheyAre) {
    GameObject* outside = GameObject::Create("Outside");
    auto* outsideCounter = outside->AddComponent<Counter>();
    int plainCalls = 0;
    GameObject* shownByTemplate = nullptr;
    Engine::Templates::Register("Templates/Holder", [&](GameObject& root) {
        auto* holder = root.AddComponent<Holder>();
        GameObject* label = GameObject::Create("Label", &root);
        // The builder fills the template's own tree, so this is the template's label and not that
        // of an instance.
        shownByTemplate = label;
        auto* counter = GameObject::Create("Target", &root)->AddComponent<Counter>();
        holder->changed.AddListener(*label, &GameObject::SetActive);                    // scene object, member
        holder->changed.AddListener(*counter, [](Counter& target, bool on) { target.Count(on); });  // component, callable
        holder->changed.AddListener(Engine::Ref<Counter>(outsideCounter), &Counter::Count);  // outside the tree
        holder->changed.AddListener([&plainCalls](bool) { ++plainCalls; });
    });
    GameObject* first = Engine::Templates::Instantiate("Templates/Holder");
    GameObject* second = Engine::Templates::Instantiate("Templates/Holder");
    GameObject* original = Engine::Templates::Find("Templates/Holder");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    // False deactivates only the first copy's label and adds no hits. The plain listener ignores
    // the value and makes its first call here.
    first->GetComponent<Holder>()->changed.Invoke(false);
    EXPECT_FALSE(first->Find("Label")->ActiveSelf()) << "the copy's own label";
    EXPECT_TRUE(second->Find("Label")->ActiveSelf()) << "not the other copy's";
    EXPECT_TRUE(shownByTemplate->ActiveSelf()) << "nor the template's";
    // True activates the label again and adds one hit to the first copy's counter and one to the
    // outside counter. The plain listener reaches two calls.
    first->GetComponent<Holder>()->changed.Invoke(true);
    EXPECT_TRUE(first->Find("Label")->ActiveSelf());
    EXPECT_EQ(CounterOf(*first).hits, 1);
    EXPECT_EQ(CounterOf(*second).hits, 0);
    EXPECT_EQ(CounterOf(*original).hits, 0);
    EXPECT_EQ(outsideCounter->hits, 1) << "a target outside the copied tree stays the original";
    EXPECT_EQ(plainCalls, 2) << "a plain listener is copied as it stands";

    // A copy made outside instantiation keeps its targets.
    SerializableEvent<bool> kept = first->GetComponent<Holder>()->changed;
    // The second true call for the first instance, so its counter goes from 1 to 2.
    kept.Invoke(true);
    EXPECT_EQ(CounterOf(*first).hits, 2);
}

TEST_F(SerializableEventTest, EventsCopiedInAConstructorBodyOrAListAreRepointedToo) {
    GameObject* root = GameObject::Create("Root");
    auto* holder = root->AddComponent<AssigningHolder>();
    auto* counter = GameObject::Create("Target", root)->AddComponent<Counter>();
    holder->changed.AddListener(*counter, &Counter::Count);
    // Three events with one listener each; together with the single event they give the four hits
    // expected on the copy.
    for (int i = 0; i < 3; ++i) holder->more.emplace_back().AddListener(*counter, &Counter::Count);

    GameObject* copy = Engine::Object::Instantiate(*root);
    auto* copied = copy->GetComponent<AssigningHolder>();
    copied->changed.Invoke(true);
    for (const auto& event : copied->more) event.Invoke(true);
    EXPECT_EQ(CounterOf(*copy).hits, 4);
    EXPECT_EQ(counter->hits, 0);
}

// The destroyed label's listener is still registered when the event runs. It is passed over
// without ending the run, so the plain listener behind it gets its call.
TEST_F(SerializableEventTest, AListenerWhoseTargetIsGoneDoesNothing) {
    GameObject* root = GameObject::Create("Root");
    auto* holder = root->AddComponent<Holder>();
    GameObject* label = GameObject::Create("Label", root);
    holder->changed.AddListener(*label, &GameObject::SetActive);
    int after = 0;
    holder->changed.AddListener([&after](bool) { ++after; });
    Engine::Object::DestroyImmediate(label);
    holder->changed.Invoke(false);
    EXPECT_EQ(after, 1) << "the listeners after it still run";
}

TEST_F(SerializableEventTest, AListenerIsRemovedByItsIdAlsoWhileTheEventRuns) {
    SerializableEvent<bool> event;
    std::string calls;
    // Declared ahead of the listener that uses it and captured by reference: the real id is
    // assigned only after that listener has been added, and it is read when the event runs.
    SerializableEvent<bool>::ListenerId third = 0;
    const auto first = event.AddListener([&](bool) { calls += "1"; });
    event.AddListener([&](bool) {
        calls += "2";
        event.RemoveListener(third);
    });
    third = event.AddListener([&](bool) { calls += "3"; });
    event.AddListener([&](bool) { calls += "4"; });
    EXPECT_NE(first, third);

    event.Invoke(true);
    EXPECT_EQ(calls, "124") << "removed by an earlier listener of the same run";
    event.RemoveListener(first);
    // Removing an id twice, or removing 0, which no listener here has, changes nothing. Of four
    // listeners, the first and third are gone, which leaves two.
    event.RemoveListener(first);
    event.RemoveListener(0);
    calls.clear();
    event.Invoke(true);
    EXPECT_EQ(calls, "24");
    EXPECT_EQ(event.ListenerCount(), 2U);
}

// The copy has its own listener list under the same ids, so an id handed out by the original also
// works on the copy. Removing it there leaves the original's listener in place.
TEST_F(SerializableEventTest, ACopyKeepsTheIdsAndRemovesOnlyFromItself) {
    SerializableEvent<bool> original;
    int calls = 0;
    const auto id = original.AddListener([&](bool) { ++calls; });
    SerializableEvent<bool> copy = original;
    copy.RemoveListener(id);
    copy.Invoke(true);
    EXPECT_EQ(calls, 0);
    original.Invoke(true);
    EXPECT_EQ(calls, 1);

    // A copy made while the original runs does not mix its removals with that run.
    SerializableEvent<bool> during;
    SerializableEvent<bool>::ListenerId later = 0;
    std::unique_ptr<SerializableEvent<bool>> copied;
    // Copies the event in the middle of its run and removes the next listener from the copy only.
    // The run of the original must still reach that listener, which raises calls from 1 to 2.
    during.AddListener([&](bool) {
        copied = std::make_unique<SerializableEvent<bool>>(during);
        copied->RemoveListener(later);
    });
    later = during.AddListener([&](bool) { ++calls; });
    during.Invoke(true);
    EXPECT_EQ(calls, 2) << "the original's own listener still runs";
}

// The first listener destroys the event that is calling it. The run has to notice this and stop,
// so the second listener gets no call.
TEST_F(SerializableEventTest, AHolderGoneDuringARunEndsIt) {
    auto event = std::make_unique<SerializableEvent<>>();
    int after = 0;
    event->AddListener([&] { event.reset(); });
    event->AddListener([&] { ++after; });
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 0);
}

}  // namespace
