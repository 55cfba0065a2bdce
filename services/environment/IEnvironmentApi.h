#pragma once
// The result of a log-on: the environment, or why there is none.

namespace Varko::Services {

/// Marker of the log-on results: `MobileEnvironmentApi`, `Maintenance`, `UpdateInProcess`,
/// `NeedUpdate`. Tell them apart with dynamic_cast.
class IEnvironmentApi {
public:
    virtual ~IEnvironmentApi() = default;

protected:
    IEnvironmentApi() = default;
};

}  // namespace Varko::Services
