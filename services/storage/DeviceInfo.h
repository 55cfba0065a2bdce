#pragma once
// The device id sent at log-in, the platform name and the protocol's device description.

#include <memory>
#include <string>
#include <string_view>

#include "core/client.pb.h"
#include "core/game_analytics_shared.pb.h"

namespace Varko::Services {

class ExternalStorage;
class IDevicePlatform;

/// Static device facts. The device id is made once, on the first `DeviceId` of the first run,
/// and read back from the store from then on. Main thread only.
class DeviceInfo final {
public:
    DeviceInfo() = delete;

    static constexpr const char* DeviceIdKey = "DeviceInfo.DeviceId";
    /// The platform name the log-in request carries.
    static constexpr const char* Platform = "android";

    /// The protocol platform of `Platform`.
    [[nodiscard]] static com::brisenkovald::core::protocol::MsgGameAnalyticsShared::MsgPlatform PlatformMsg();
    /// "android" and "huawei" are Android, "ios" is IOS, any other name Linux.
    [[nodiscard]] static com::brisenkovald::core::protocol::MsgGameAnalyticsShared::MsgPlatform PlatformMsg(
        std::string_view platformName);

    /// The stored id; a missing or empty one is replaced by the platform's id, stored first.
    [[nodiscard]] static std::string DeviceId(ExternalStorage& store);
    /// Stores the platform's id + "-rnd" + a random number in [0, 1); the next log-in uses it.
    static void RenewDeviceId(ExternalStorage& store);
    /// Stores `id` unchanged.
    static void SetCustomDeviceId(ExternalStorage& store, std::string_view id);

    /// The device description of the game-server log-in messages.
    [[nodiscard]] static com::brisenkovald::core::protocol::MsgClient::DeviceInfo MsgDeviceInfo();
    [[nodiscard]] static std::string GetManufacturer();
    [[nodiscard]] static std::string GetSystemVersion();

    /// Replaces the platform bridge (tests); null restores the machine's own.
    static void SetDevicePlatform(std::shared_ptr<IDevicePlatform> platform);
    [[nodiscard]] static IDevicePlatform& DevicePlatform();
};

}  // namespace Varko::Services
