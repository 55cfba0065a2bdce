#pragma once

#include "core/timers/ChannelEvent.h"

namespace Varko::Framework {

/// A change channel: raises `changed` with a small integer key whenever the data under that key
/// changed, so the mailbox can redraw exactly the views subscribed to it.
class IChannel {
public:
    virtual ~IChannel() = default;
    [[nodiscard]] virtual ChannelEvent& changed() = 0;
};

}  // namespace Varko::Framework
