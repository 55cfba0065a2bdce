// The engine's cached look-up answers what GameObject's dynamic_cast look-up answers: for derived
// types, interfaces beside Component, many types sharing the cache's slots, and removed components.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ComponentLookup.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Component;
using Engine::GameObject;
using Engine::Detail::FirstComponentOrNull;
using Engine::Detail::ForEachComponent;

class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};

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

/// Many distinct types, so that several share a slot of the cache and take turns in it.
template <int N>
class Numbered : public Component {};

template <int... N>
void AddNumbered(GameObject& object, std::integer_sequence<int, N...>) {
    (object.AddComponent<Numbered<N>>(), ...);
}

template <typename T>
std::vector<T*> Visited(const GameObject& object) {
    std::vector<T*> visited;
    ForEachComponent<T>(object, [&](T& typed) { visited.push_back(&typed); });
    return visited;
}

template <typename T>
void ExpectSameAnswers(const GameObject& object, const std::string& what) {
    EXPECT_EQ(FirstComponentOrNull<T>(object), object.GetComponent<T>()) << what;
    EXPECT_EQ(Visited<T>(object), object.GetComponents<T>()) << what;
}

class ComponentLookupTest : public VarkoTest::EngineTest {};

TEST_F(ComponentLookupTest, AnswersAsGetComponentForEveryKindOfType) {
    GameObject* object = GameObject::Create("Object");
    AddNumbered(*object, std::make_integer_sequence<int, 100>{});
    object->AddComponent<Other>();
    object->AddComponent<Derived>();
    object->AddComponent<Tagged>(7);
    object->AddComponent<Base>();
    object->AddComponent<Tagged>(8);
    GameObject* empty = GameObject::Create("Empty");

    // Twice: the first round fills the cache, the second answers from it.
    for (int round = 0; round < 2; ++round) {
        const std::string what = "round " + std::to_string(round);
        ExpectSameAnswers<Base>(*object, what);
        ExpectSameAnswers<Derived>(*object, what);
        ExpectSameAnswers<Other>(*object, what);
        ExpectSameAnswers<Tagged>(*object, what);
        ExpectSameAnswers<ITagged>(*object, what);
        ExpectSameAnswers<Numbered<0>>(*object, what);
        ExpectSameAnswers<Numbered<99>>(*object, what);
        ExpectSameAnswers<Component>(*object, what);
        ExpectSameAnswers<Base>(*empty, what);
        ASSERT_EQ(Visited<ITagged>(*object).size(), 2U);
        EXPECT_EQ(Visited<ITagged>(*object)[1]->Tag(), 8);  // the cross-cast points at the interface
    }

    // A removed component is gone for both (the end of the frame removes it).
    Engine::Object::Destroy(object->GetComponent<Derived>());
    Step();
    ExpectSameAnswers<Base>(*object, "after the removal");
    ExpectSameAnswers<Derived>(*object, "after the removal");
    EXPECT_EQ(FirstComponentOrNull<Derived>(*object), nullptr);
}

}  // namespace
