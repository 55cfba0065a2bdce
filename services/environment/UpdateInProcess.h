#pragma once

#include "services/environment/IEnvironmentApi.h"

namespace Varko::Services {

/// A new version is being rolled out; the servers take no log-ins meanwhile.
class UpdateInProcess final : public IEnvironmentApi {};

}  // namespace Varko::Services
