#pragma once
// The notification channels, their group and the iOS categories the client declares.

#include <string>
#include <utility>

#include "platform/publisher/Kvol.h"

namespace Varko::KVOL::Notifications {

struct NotificationChannelGroupConfig {
    std::string id;
    std::string name;
};

struct NotificationChannelConfig {
    NotificationChannelConfig(std::string channelId, Platform::Publisher::NotificationImportance importance,
                              std::string title, std::string desc, std::string groupId)
        : channelId(std::move(channelId)),
          groupId(std::move(groupId)),
          importance(importance),
          title(std::move(title)),
          desc(std::move(desc)) {}

    std::string channelId;
    std::string groupId;
    Platform::Publisher::NotificationImportance importance;
    /// The channel's name shown to the user.
    std::string title;
    std::string desc;
    bool shouldVibrate = false;
    bool showLights = false;
};

struct NotificationCategoryConfig {
    std::string identifier;
};

}  // namespace Varko::KVOL::Notifications
