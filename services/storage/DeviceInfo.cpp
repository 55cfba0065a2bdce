/*
 * Identifies the device through an id kept in external storage and a message describing its model
 * and system. The facts come from one replaceable IDevicePlatform. A replacement should be set
 * before the first DeviceId call, since that call stores the id it obtains and later calls return
 * the stored one.
 */
#include "services/storage/DeviceInfo.h"

#include <fmt/format.h>

#include "engine/Random.h"
#include "services/storage/DevicePlatform.h"
#include "services/storage/ExternalStorage.h"

namespace Varko::Services {
namespace {

namespace Analytics = com::brisenkovald::core::protocol::MsgGameAnalyticsShared;

// Built on first use and starting with the Linux implementation, so the slot can be dereferenced
// before anyone sets a platform.
std::shared_ptr<IDevicePlatform>& PlatformSlot() {
    static std::shared_ptr<IDevicePlatform> platform = std::make_shared<LinuxDevicePlatform>();
    return platform;
}

}  // namespace

Analytics::MsgPlatform DeviceInfo::PlatformMsg() { return PlatformMsg(Platform); }

Analytics::MsgPlatform DeviceInfo::PlatformMsg(std::string_view platformName) {
    if (platformName == "android" || platformName == "huawei") return Analytics::Android;
    if (platformName == "ios") return Analytics::IOS;
    // Other names land here, including a known name in different letter case, as the comparison is
    // exact.
    return Analytics::Linux;
}

std::string DeviceInfo::DeviceId(ExternalStorage& store) {
    std::string id = store.GetString(DeviceIdKey, {});
    if (!id.empty()) return id;
    id = DevicePlatform().DeviceId();
    store.SetString(DeviceIdKey, id);
    return id;
}

void DeviceInfo::RenewDeviceId(ExternalStorage& store) {
    // Shortest text that reads back as the same float.
    const std::string id = DevicePlatform().DeviceId() + "-rnd" + fmt::format("{}", Engine::Random::Value());
    store.SetString(DeviceIdKey, id);
}

// Storing an empty id makes the next DeviceId call ask the platform again.
void DeviceInfo::SetCustomDeviceId(ExternalStorage& store, std::string_view id) { store.SetString(DeviceIdKey, id); }

com::brisenkovald::core::protocol::MsgClient::DeviceInfo DeviceInfo::MsgDeviceInfo() {
    com::brisenkovald::core::protocol::MsgClient::DeviceInfo message;
    message.set_device(DevicePlatform().DeviceModel());
    message.set_manufacturer(GetManufacturer());
    message.set_platform(PlatformMsg());
    message.set_version(GetSystemVersion());
    return message;
}

std::string DeviceInfo::GetManufacturer() { return DevicePlatform().Manufacturer(); }

std::string DeviceInfo::GetSystemVersion() { return DevicePlatform().SystemVersion(); }

void DeviceInfo::SetDevicePlatform(std::shared_ptr<IDevicePlatform> platform) {
    // Null brings back the Linux default, which keeps the slot filled for DevicePlatform.
    // References obtained before the swap may dangle afterwards.
    PlatformSlot() = platform ? std::move(platform) : std::make_shared<LinuxDevicePlatform>();
}

IDevicePlatform& DeviceInfo::DevicePlatform() { return *PlatformSlot(); }

}  // namespace Varko::Services
