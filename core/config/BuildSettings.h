#pragma once
// The build's settings that the services records need, read from the client's --config file.

#include <cstdint>
#include <string>

#include "core/config/Secret.h"
#include "engine/json/JsonFwd.h"

namespace Varko::Core {

/// The values of one platform's services record that differ between platforms.
struct PlatformServicesSettings {
    /// The application's id in the publisher's services SDK (three digits).
    std::int32_t kvolAppId = 0;
    /// The application's secret in the publisher's services SDK.
    Secret kvolAppSecret;
    /// The application's id in the attribution tracker (20 digits).
    std::string quellonAppId;
    /// The ad-mediation SDK's application key (empty where the platform has no ads).
    Secret ironSourceAppKey;
    /// The store id of the iOS application (iOS only).
    std::string appleId;
    /// The sender id of push messages (Android and Huawei only).
    std::string pushNotificationSenderId;
};

/// Settings of the build for the outside services, filled by the caller from the --config file.
/// Nothing here has a default in the source tree: a value that is not configured stays empty.
struct BuildSettings {
    PlatformServicesSettings android;
    PlatformServicesSettings ios;
    PlatformServicesSettings huawei;
    /// The attribution SDK's developer key, the same for every platform.
    Secret appsFlyerAppId;
    /// The application id in reverse-domain form, the same for every platform.
    std::string scaleAppId;
    /// A signed access token, the same for every platform; the client never reads it.
    Secret scaleAppKey;
};

/// Reads the services part of the --config file:
///     {"android": {"kvolAppId": 123, "kvolAppSecret": "...", "quellonAppId": "...",
///                  "ironSourceAppKey": "...", "appleId": "", "pushNotificationSenderId": "..."},
///      "ios": {...}, "huawei": {...},
///      "appsFlyerAppId": "...", "scaleAppId": "...", "scaleAppKey": "..."}
/// Absent keys and values of the wrong type leave the field empty (0 for the id).
void ReadJson(const Engine::Json::Value& object, PlatformServicesSettings& settings);
/// Checks the types of the services part before it is read: throws std::invalid_argument naming
/// the first key (as "<prefix>.android.kvolAppId") whose value has the wrong type, never the
/// value. Absent and null keys, and keys this build does not know, pass.
void CheckJsonTypes(const Engine::Json::Value& object, const std::string& prefix);
void ReadJson(const Engine::Json::Value& object, BuildSettings& settings);

}  // namespace Varko::Core
