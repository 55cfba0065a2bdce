#pragma once

#include "services/environment/IEnvironmentApi.h"

namespace Varko::Services {

/// The game servers are under maintenance.
class Maintenance final : public IEnvironmentApi {};

}  // namespace Varko::Services
