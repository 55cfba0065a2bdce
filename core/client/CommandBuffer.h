#pragma once
// The client's buffer of commands for the server link, filled during a frame and handed over at
// its end.

#include <deque>

#include "server/facade/ServerCommands.h"

namespace Varko::Client {

/// Commands queued during the current frame, oldest first.
using CommandBuffer = std::deque<BrisenKovald::Server::IServerCommand>;

}  // namespace Varko::Client
