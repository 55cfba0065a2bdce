#pragma once
// The compile-time binding of an aspect class to the server item class it mirrors.

#include <concepts>
#include <optional>
#include <type_traits>

#include "server/protocol/Enums.h"

namespace Varko::Client {

/// Names the server item class an aspect class mirrors. An aspect class declares it with
/// `VARKO_ASPECT_ITEM_CLASS(ThisAspect, clazz)` inside its own body.
///
/// The binding is a hidden friend over `std::type_identity<ThisAspect>`: it is found for exactly
/// that class and never for a class derived from it, so a derived aspect must declare its own.
/// `none` (0) counts as no class.
struct AspectItemClassAttribute {
    constexpr explicit AspectItemClassAttribute(BrisenKovald::Enums::ItemClass clazz) : clazz(clazz) {}
    BrisenKovald::Enums::ItemClass clazz;
};

/// Whether `A` itself declares an item class.
template <typename A>
concept DeclaresAspectItemClass = requires {
    { AspectItemClassOf(std::type_identity<A>{}) } -> std::same_as<AspectItemClassAttribute>;
};

/// The item class declared on `A` itself; none when it declares none or declares `none`.
template <typename A>
[[nodiscard]] constexpr std::optional<BrisenKovald::Enums::ItemClass> TryGetAspectItemClass() {
    if constexpr (DeclaresAspectItemClass<A>) {
        constexpr AspectItemClassAttribute attribute = AspectItemClassOf(std::type_identity<A>{});
        if (attribute.clazz == BrisenKovald::Enums::ItemClass::none) return std::nullopt;
        return attribute.clazz;
    } else {
        return std::nullopt;
    }
}

}  // namespace Varko::Client

/// Declares, inside the body of aspect class `Aspect`, the item class (a member name of
/// `BrisenKovald::Enums::ItemClass`) it mirrors.
#define VARKO_ASPECT_ITEM_CLASS(Aspect, clazzName)                                                              \
    friend constexpr ::Varko::Client::AspectItemClassAttribute AspectItemClassOf(std::type_identity<Aspect>) {  \
        return ::Varko::Client::AspectItemClassAttribute(::BrisenKovald::Enums::ItemClass::clazzName);          \
    }
