#pragma once

#include <cstdint>

#include "core/timers/ChannelId.h"

namespace Varko::Framework {

/// One (channel, key) whose change must redraw the entity: the element of a view entity's
/// dynamic buffer read by the `Mailbox`.
struct MailboxId {
    ChannelId channelId = ChannelId::Timers;
    std::int64_t key = 0;

    friend bool operator==(const MailboxId&, const MailboxId&) = default;
};

}  // namespace Varko::Framework
