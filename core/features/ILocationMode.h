#pragma once
// What the navigation asks of a location-mode screen (build, attack, raid) it has instantiated.

#include <string>

namespace Varko::Features {

/// Implemented by the component of a location-mode screen template (`LocationMode`). A template
/// without it is shown without a field.
class ILocationMode {
public:
    virtual ~ILocationMode() = default;
    /// Instantiates the named location's field into the screen.
    virtual void InstantiateField(const std::string& locationName) = 0;

protected:
    ILocationMode() = default;
    ILocationMode(const ILocationMode&) = default;
    ILocationMode& operator=(const ILocationMode&) = default;
};

}  // namespace Varko::Features
