#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Varko::Framework {

/// What price labels read of the shop: the store price text of a lot and the catalogue-update
/// event. The shop implements it.
class IPriceCatalog {
public:
    virtual ~IPriceCatalog() = default;
    /// Raised whenever the shop's catalogue changed.
    [[nodiscard]] virtual Engine::Event<>& CatalogUpdateEvent() = 0;
    /// The store's price text of the lot; none when the lot or its price text is missing.
    [[nodiscard]] virtual std::optional<std::string> InAppPriceString(std::string_view shopLotId) const = 0;
};

}  // namespace Varko::Framework
