#pragma once
// What features read of the running promos (their art styles and values).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Varko::Features {

/// One mirrored promo.
class IPromo {
public:
    virtual ~IPromo() = default;
    [[nodiscard]] virtual std::string Style() const = 0;
    /// The promo item's first number.
    [[nodiscard]] virtual std::int32_t CustomValue() const = 0;

protected:
    IPromo() = default;
    IPromo(const IPromo&) = default;
    IPromo& operator=(const IPromo&) = default;
};

/// The promo controller's look-up and change events; the game context holds one without promos
/// until the promos exist. Main thread only.
class IPromoController {
public:
    virtual ~IPromoController() = default;
    /// The first mirrored promo of that style whose art bundle is loaded, or null.
    [[nodiscard]] virtual const IPromo* GetActivePromo(std::string_view style) const = 0;
    /// Raised with a promo when it is created or changed.
    [[nodiscard]] virtual Engine::Event<const IPromo&>& evOnPromoChanged() = 0;
    /// Raised with a promo when it is removed.
    [[nodiscard]] virtual Engine::Event<const IPromo&>& evOnPromoDeleted() = 0;

protected:
    IPromoController() = default;
    IPromoController(const IPromoController&) = default;
    IPromoController& operator=(const IPromoController&) = default;
};

}  // namespace Varko::Features
