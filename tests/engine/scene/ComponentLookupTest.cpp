// Look-up by type (`GameObject::GetComponent`/`GetComponents` and the engine's `Detail::`
// reads, one cast table behind them) answers what a `dynamic_cast` over the components answers:
// derived types, interfaces beside Component, many types, types of several translation units that
// share a name, copies of another type than the original, and components being removed.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ComponentLookup.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/scene/ComponentLookupUnits.h"
#include "tests/support/EngineTestFixture.h"

namespace ComponentLookupUnits {
namespace {

/// This unit's `Probe`; the other unit's type of the same full name implements `IMarked`.
class Probe final : public Engine::Component {};

}  // namespace
}  // namespace ComponentLookupUnits

namespace {

using ComponentLookupUnits::Probe;
using Engine::Component;
using Engine::GameObject;
using Engine::Detail::FirstComponentOrNull;
using Engine::Detail::ForEachComponent;

class Base : public Component {
public:
    ENGINE_CLONEABLE(Base)
};
class Derived : public Base {};
class Other : public Component {};
/// Copied as a Base: it has no copy of its own.
class Uncopied : public Base {};

/// An interface a component implements beside its Component base (a cross-cast).
class ITagged {
public:
    virtual ~ITagged() = default;
    [[nodiscard]] virtual int Tag() const = 0;
};
class Tagged final : public Other, public ITagged {
public:
    explicit Tagged(int tag) : tag(tag) {}
    [[nodiscard]] int Tag() const override { return tag; }

private:
    int tag;
};

/// Many distinct types.
template <int N>
class Numbered : public Component {};

template <int... N>
void AddNumbered(GameObject& object, std::integer_sequence<int, N...>) {
    (object.AddComponent<Numbered<N>>(), ...);
}

/// The answer of a plain `dynamic_cast` over the components (none is being removed here).
template <typename T>
std::vector<T*> CastOverComponents(const GameObject& object) {
    std::vector<T*> found;
    for (Component* component : object.AllComponents()) {
        if (T* typed = dynamic_cast<T*>(component)) found.push_back(typed);
    }
    return found;
}

template <typename T>
std::vector<T*> Visited(const GameObject& object) {
    std::vector<T*> visited;
    ForEachComponent<T>(object, [&](T& typed) { visited.push_back(&typed); });
    return visited;
}

template <typename T>
void ExpectCastAnswers(const GameObject& object, const std::string& what) {
    const std::vector<T*> expected = CastOverComponents<T>(object);
    T* first = expected.empty() ? nullptr : expected.front();
    EXPECT_EQ(object.GetComponent<T>(), first) << what;
    EXPECT_EQ(FirstComponentOrNull<T>(object), first) << what;
    EXPECT_EQ(object.GetComponents<T>(), expected) << what;
    EXPECT_EQ(Visited<T>(object), expected) << what;
}

class ComponentLookupTest : public VarkoTest::EngineTest {};

TEST_F(ComponentLookupTest, AnswersAsDynamicCastForEveryKindOfType) {
    GameObject* object = GameObject::Create("Object");
    AddNumbered(*object, std::make_integer_sequence<int, 300>{});
    object->AddComponent<Other>();
    object->AddComponent<Derived>();
    object->AddComponent<Tagged>(7);
    object->AddComponent<Base>();
    object->AddComponent<Tagged>(8);
    GameObject* empty = GameObject::Create("Empty");

    // Twice: the first round fills the table, the second answers from it.
    for (int round = 0; round < 2; ++round) {
        const std::string what = "round " + std::to_string(round);
        ExpectCastAnswers<Base>(*object, what);
        ExpectCastAnswers<Derived>(*object, what);
        ExpectCastAnswers<Other>(*object, what);
        ExpectCastAnswers<Tagged>(*object, what);
        ExpectCastAnswers<const Tagged>(*object, what);
        ExpectCastAnswers<ITagged>(*object, what);
        ExpectCastAnswers<Numbered<0>>(*object, what);
        ExpectCastAnswers<Numbered<299>>(*object, what);
        ExpectCastAnswers<Component>(*object, what);
        ExpectCastAnswers<Base>(*empty, what);
        ASSERT_EQ(object->GetComponents<ITagged>().size(), 2U);
        EXPECT_EQ(object->GetComponents<ITagged>()[1]->Tag(), 8);  // the cross-cast points at the interface
    }

    // A removed component is gone (the end of the frame removes it).
    Engine::Object::Destroy(object->GetComponent<Derived>());
    Step();
    ExpectCastAnswers<Base>(*object, "after the removal");
    EXPECT_EQ(object->GetComponent<Derived>(), nullptr);
    EXPECT_EQ(FirstComponentOrNull<Derived>(*object), nullptr);
}

// Two units' types named alike are two types: each unit finds its own, and the other unit's
// interface is reached by its cross-cast, whichever unit looked first.
TEST_F(ComponentLookupTest, TypesOfSeveralUnitsSharingANameStayApart) {
    GameObject* mine = GameObject::Create("Mine");
    mine->AddComponent<Probe>();
    GameObject* theirs = GameObject::Create("Theirs");
    ComponentLookupUnits::AddOtherProbe(*theirs, 42);
    GameObject* both = GameObject::Create("Both");
    ComponentLookupUnits::AddOtherProbe(*both, 43);
    both->AddComponent<Probe>();

    for (int round = 0; round < 2; ++round) {
        EXPECT_NE(mine->GetComponent<Probe>(), nullptr);
        EXPECT_EQ(ComponentLookupUnits::OtherProbeOrNull(*mine), nullptr);
        EXPECT_EQ(mine->GetComponent<ComponentLookupUnits::IMarked>(), nullptr);

        EXPECT_EQ(theirs->GetComponent<Probe>(), nullptr);
        ASSERT_NE(ComponentLookupUnits::OtherProbeOrNull(*theirs), nullptr);
        EXPECT_EQ(ComponentLookupUnits::OtherProbeOrNull(*theirs)->Mark(), 42);
        ASSERT_NE(theirs->GetComponent<ComponentLookupUnits::IMarked>(), nullptr);
        EXPECT_EQ(theirs->GetComponent<ComponentLookupUnits::IMarked>()->Mark(), 42);

        EXPECT_EQ(both->GetComponent<Probe>(), CastOverComponents<Probe>(*both).front());
        EXPECT_EQ(both->GetComponent<ComponentLookupUnits::IMarked>(), ComponentLookupUnits::OtherProbeOrNull(*both));
    }
}

// A copy made by a base's copy is of the base's type, though the original was looked up as more.
TEST_F(ComponentLookupTest, ACopyOfAnotherTypeAnswersForItsOwnType) {
    GameObject* original = GameObject::Create("Original");
    original->AddComponent<Uncopied>();
    ASSERT_NE(original->GetComponent<Uncopied>(), nullptr);
    GameObject* copy = Engine::Object::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<Base>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Uncopied>(), nullptr);
    ExpectCastAnswers<Uncopied>(*copy, "copy");
}

// While a component is being removed (its OnDisable and OnDestroy run at the end of the frame),
// look-ups skip it.
TEST_F(ComponentLookupTest, AComponentBeingRemovedIsSkipped) {
    struct Seen {
        std::vector<std::size_t> bases;
        bool selfFound = false;
    };
    class Leaving final : public Base {
    public:
        explicit Leaving(Seen& seen) : m_seen(seen) {}

    protected:
        void OnDisable() override { Look(); }
        void OnDestroy() override { Look(); }

    private:
        void Look() {
            m_seen.bases.push_back(GetGameObject().GetComponents<Base>().size());
            m_seen.selfFound = m_seen.selfFound || GetComponent<Leaving>() != nullptr;
        }
        Seen& m_seen;
    };
    Seen seen;
    GameObject* object = GameObject::Create("Object");
    object->AddComponent<Base>();
    Leaving* leaving = object->AddComponent<Leaving>(seen);
    ASSERT_EQ(object->GetComponent<Leaving>(), leaving);
    Engine::Object::Destroy(leaving);
    Step();
    EXPECT_EQ(seen.bases, (std::vector<std::size_t>{1, 1}));
    EXPECT_FALSE(seen.selfFound);
}

}  // namespace
