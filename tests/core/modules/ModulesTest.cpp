/*
 * Looks up modules by interface type and broadcasts data changes to registered actors. The
 * registry stores a plain module pointer for each declared type, and the typed Require casts it to
 * the interface that was asked for. ScoreModule fetches the actor register in ModuleInit and then
 * walks the matching observers on every Change; ScoreView joins and leaves that set with Enable
 * and Disable. Modules have to be registered before they are initialised, because initialisation
 * already looks up other modules.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/failures/GameInitializationException.h"
#include "core/modules/ActorRegister.h"
#include "core/modules/IData.h"
#include "core/modules/IRequire.h"

namespace Varko::Framework {
namespace {

// A registry as the game context keeps one: modules by interface type.
class TestRegistry final : public IRequire {
public:
    using IRequire::Require;
    // Adds one entry per declared type, and a later module declaring the same type replaces the
    // earlier one. Only pointers are kept, so modules must outlive their use through the registry.
    void Register(IModuleImpl& module) {
        for (const auto& [type, m] : module.ModuleDecl()) modules[type] = m;
    }
    // Reports a missing type through a null pointer and false instead of throwing; throwing is
    // left to the typed Require.
    bool Require(std::type_index type, IModule*& module) override {
        const auto it = modules.find(type);
        module = it != modules.end() ? it->second : nullptr;
        return module != nullptr;
    }
    std::map<std::type_index, IModule*> modules;
};

// The virtual base gives ScoreModule a single IModule although it implements several module
// interfaces, so its this pointer converts to IModule* without ambiguity.
class IScore : public virtual IModule {
public:
    [[nodiscard]] virtual int Score() const = 0;
};
class INotDeclared : public virtual IModule {};

class ScoreModule final : public IScore, public IData<std::string, int> {
public:
    std::vector<ModuleDeclaration> ModuleDecl() override {
        return {{typeid(IScore), this}, {typeid(IData<std::string, int>), this}, {typeid(INotDeclared), this}};
    }
    // Require throws if the register is missing, so a failed lookup shows up here and not as a
    // null pointer later in Change.
    void ModuleInit(IRequire& require) override { actors = &require.Require<IActors>(); }
    void ModuleExit() override {}
    [[nodiscard]] int Score() const override { return 42; }

    // Writes data in both cases, the stored value or elseData; only the return value tells them
    // apart.
    bool Value(const std::string& key, int& data, const int& elseData) override {
        const auto it = values.find(key);
        data = it != values.end() ? it->second : elseData;
        return it != values.end();
    }
    std::vector<std::string> Keys() override { return {"a"}; }
    std::vector<std::pair<std::string, int>> Data() override { return {values.begin(), values.end()}; }

    void Change(const std::string& key, int value) {
        // The count check comes first because operator[] would insert the key. A new key reports 0
        // as its previous value.
        const int prev = values.count(key) ? values[key] : 0;
        // Stored before the broadcast, so an observer that reads the module back already sees the
        // new value.
        values[key] = value;
        actors->ForEach<IDataObserver<std::string, int>>([&](auto& o) { o.OnDataChanged(key, value, prev); });
    }

    IActors* actors = nullptr;
    std::map<std::string, int> values;
};

// A view that observes the score data while it is enabled.
class ScoreView final : public IDataObserver<std::string, int>, public IDataObserver<int> {
public:
    explicit ScoreView(IActors& actors) : actors(actors) {}
    std::vector<ActorDeclaration> ActorDecl() override {
        // Two declarations, so one Enable enters the view under both observer types.
        return {{typeid(IDataObserver<std::string, int>), this}, {typeid(IDataObserver<int>), this}};
    }
    void Enable() { actors.RegisterActors(*this); }
    void Disable() { actors.UnregisterActors(*this); }
    void OnDataChanged(const std::string& key, const int& data, const int& prev) override {
        seen.push_back(key + "=" + std::to_string(data) + " was " + std::to_string(prev));
    }
    void OnDataRemoved(const std::string&, const int&) override {}
    void OnDataChanged(const int&, const int&) override {}
    void OnDataRemoved(const int&) override {}

    IActors& actors;
    std::vector<std::string> seen;
};

struct Fixture {
    Fixture() {
        registry.Register(actors);
        registry.Register(scores);
        // The map has one entry per declared type, so ScoreModule is initialised three times; each
        // time it only stores the same pointer again. Both modules are registered by now, so the
        // map's order does not matter for the lookup.
        for (auto& [type, module] : registry.modules) module->ModuleInit(registry);
    }
    TestRegistry registry;
    ActorRegister actors;
    ScoreModule scores;
};

TEST(IRequire, FindsModulesByInterfaceType) {
    Fixture f;
    EXPECT_EQ(&f.registry.Require<IActors>(), static_cast<IActors*>(&f.actors));
    EXPECT_EQ(f.registry.Require<IScore>().Score(), 42);
    EXPECT_EQ((f.registry.RequireOptional<IData<std::string, int>>()->Value("missing", 7)), 7);
    EXPECT_EQ(f.scores.actors, &f.actors);
}

TEST(IRequire, MissingModules) {
    TestRegistry registry;
    EXPECT_EQ(registry.RequireOptional<IScore>(), nullptr);
    try {
        (void)registry.Require<IScore>();
        FAIL() << "expected GameInitializationException";
    } catch (const GameInitializationException& e) {
        // The message carries the interface name without its namespace.
        EXPECT_STREQ(e.what(), "Required module IScore not found");
    }
    // Asking for IModule itself is rejected as a wrong argument, unlike an absent module, which
    // gives null.
    EXPECT_THROW((void)registry.RequireOptional(typeid(IModule)), std::invalid_argument);
}

TEST(IRequire, ModuleDeclaredUnderAnInterfaceItLacksFailsToCast) {
    class Plain final : public IModule {
    public:
        // Registration accepts this because only an IModule pointer is stored; the mismatch
        // appears at the cast in Require.
        std::vector<ModuleDeclaration> ModuleDecl() override { return {{typeid(IScore), this}}; }
        void ModuleInit(IRequire&) override {}
        void ModuleExit() override {}
    } plain;
    TestRegistry registry;
    registry.Register(plain);
    EXPECT_THROW((void)registry.Require<IScore>(), std::bad_cast);
}

TEST(ActorRegister, EnabledObserversReceiveBroadcasts) {
    Fixture f;
    ScoreView view(f.actors);
    f.scores.Change("a", 1);  // not yet enabled
    view.Enable();
    f.scores.Change("a", 2);
    view.Disable();
    f.scores.Change("a", 3);
    view.Enable();
    f.scores.Change("b", 4);
    // The first change is not seen, but its value 1 is stored and becomes the previous value of
    // the second. The change to 3 falls in the disabled phase.
    EXPECT_EQ(view.seen, (std::vector<std::string>{"a=2 was 1", "b=4 was 0"}));
    EXPECT_EQ(f.actors.Actors<IDataObserver<int>>().size(), 1u);
}

TEST(ActorRegister, ForEachWithoutObserversCallsNothing) {
    Fixture f;
    int calls = 0;
    f.actors.ForEach<IDataObserver<int>>([&](IDataObserver<int>&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(f.actors.Actors(typeid(IDataObserver<int>)).empty());
}

TEST(ActorRegister, RefusesDoubleRegistrationAndUnknownRemoval) {
    Fixture f;
    ScoreView view(f.actors);
    EXPECT_THROW(view.Disable(), std::logic_error);
    view.Enable();
    EXPECT_THROW(view.Enable(), std::logic_error);
    // The bare IActor type is not a valid query, whereas an observer type without actors gives an
    // empty list.
    EXPECT_THROW((void)f.actors.Actors(typeid(IActor)), std::invalid_argument);
}

TEST(ActorRegister, ObserversMayUnregisterDuringForEach) {
    Fixture f;
    ScoreView first(f.actors);
    ScoreView second(f.actors);
    first.Enable();
    second.Enable();
    int calls = 0;
    f.actors.ForEach<IDataObserver<int>>([&](IDataObserver<int>&) {
        ++calls;
        // Unregistering inside the callback changes the register but not the list being walked, so
        // both observers are called and only the later query shows one left.
        if (calls == 1) second.Disable();
    });
    EXPECT_EQ(calls, 2);  // the list was taken before the first call
    EXPECT_EQ(f.actors.Actors<IDataObserver<int>>().size(), 1u);
}

}  // namespace
}  // namespace Varko::Framework
