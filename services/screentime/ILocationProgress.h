#pragma once
// What the screen-time metrics, the rate-app prompt and the navigation read of the player's locations.

#include <cstdint>
#include <string>
#include <string_view>

namespace Varko::Framework {

/// The location manager's answers about the player's progress on the map. The location manager
/// implements it; tests give fixed values. Main thread only.
class ILocationProgress {
public:
    virtual ~ILocationProgress() = default;
    /// The highest location id the player can enter; -1 while none.
    [[nodiscard]] virtual std::int32_t LastLocation() const = 0;
    /// The id of the player's active location.
    [[nodiscard]] virtual std::int32_t ActiveLocation() const = 0;
    /// The name of a location id (also its bundle's name); empty for an unknown id.
    [[nodiscard]] virtual std::string GetLocationName(std::int32_t locationId) const = 0;
    /// The id of a location name; -1 for a name that is no location. This default looks among the
    /// locations up to `LastLocation`; a manager that knows every location answers for all.
    [[nodiscard]] virtual std::int32_t GetLocationID(std::string_view name) const {
        for (std::int32_t id = 0; id <= LastLocation(); ++id) {
            if (GetLocationName(id) == name) return id;
        }
        return -1;
    }

protected:
    ILocationProgress() = default;
    ILocationProgress(const ILocationProgress&) = default;
    ILocationProgress& operator=(const ILocationProgress&) = default;
};

}  // namespace Varko::Framework
