#pragma once
// The feature contexts the game context hands out, found by their interface type.

#include <cstdint>
#include <typeindex>

namespace Varko::Framework {

/// A locator of interfaces: each feature's view context (`Hud::IHudViewContext`,
/// `Shop::IShopViewContext`, ...) is a small object of its own that the game context registers
/// once under the interface's type; a scene component finds its feature's context with
/// `Contexts::Find<I>()`. Keyed by the exact type it was registered as, so `Find` never casts
/// across a hierarchy: an object implementing two interfaces is registered under each.
///
/// Installing or removing the game context (`GameBehaviour::SetContext`) starts an empty set,
/// so nothing registered under one context outlives it. A second registration of a type
/// replaces the first. Main thread only; the registered objects are not owned.
class Contexts {
public:
    template <typename I>
    static void Register(I& context) {
        Put(std::type_index(typeid(I)), &context);
    }
    template <typename I>
    static void Unregister() {
        Put(std::type_index(typeid(I)), nullptr);
    }
    /// The context registered as `I`, or null.
    template <typename I>
    [[nodiscard]] static I* Find() {
        // Views look their context up every frame: each type keeps its last answer until the
        // registrations change.
        static std::uint64_t seen = 0;
        static void* found = nullptr;
        if (seen != s_changes) {
            found = Get(std::type_index(typeid(I)));
            seen = s_changes;
        }
        return static_cast<I*>(found);
    }
    /// Drops every registration.
    static void Clear();

private:
    static void Put(std::type_index type, void* context);
    [[nodiscard]] static void* Get(std::type_index type);

    /// Counts every change of the registrations, from 1.
    static std::uint64_t s_changes;
};

}  // namespace Varko::Framework
