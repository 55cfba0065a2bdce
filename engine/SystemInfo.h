#pragma once
// The device the client runs on: model, memory, graphics device and network reachability.

#include <string>

namespace Engine {

/// How the device reaches the internet.
enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

/// The kind of device.
enum class DeviceType : int {
    Unknown = 0,
    Handheld = 1,
    Console = 2,
    Desktop = 3,
};

[[nodiscard]] const char* ToString(DeviceType type);

/// Facts about the device, as the platform reports them. The executable sets what it can read of
/// the machine (memory); tests set any fact. The defaults describe a plain desktop with no
/// graphics device (the client draws no pixels) on a local network. Main thread only.
class SystemInfo final {
public:
    SystemInfo() = delete;

    struct Facts {
        DeviceType deviceType = DeviceType::Desktop;
        std::string deviceModel = "Desktop";
        std::string operatingSystem = "Linux";
        /// In megabytes; 0 when unknown.
        int systemMemorySize = 0;
        /// In megabytes.
        int graphicsMemorySize = 0;
        std::string graphicsDeviceType = "Null";
        std::string graphicsDeviceName = "Null Device";
        std::string graphicsDeviceVersion = "NULL 1.0";
        std::string graphicsDeviceVendor = "none";
        NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    };

    [[nodiscard]] static DeviceType deviceType() { return Current().deviceType; }
    [[nodiscard]] static const std::string& deviceModel() { return Current().deviceModel; }
    [[nodiscard]] static const std::string& operatingSystem() { return Current().operatingSystem; }
    [[nodiscard]] static int systemMemorySize() { return Current().systemMemorySize; }
    [[nodiscard]] static int graphicsMemorySize() { return Current().graphicsMemorySize; }
    [[nodiscard]] static const std::string& graphicsDeviceType() { return Current().graphicsDeviceType; }
    [[nodiscard]] static const std::string& graphicsDeviceName() { return Current().graphicsDeviceName; }
    [[nodiscard]] static const std::string& graphicsDeviceVersion() { return Current().graphicsDeviceVersion; }
    [[nodiscard]] static const std::string& graphicsDeviceVendor() { return Current().graphicsDeviceVendor; }
    [[nodiscard]] static NetworkReachability internetReachability() { return Current().internetReachability; }

    /// The facts, to change them (executable, tests).
    [[nodiscard]] static Facts& Current();
    /// Back to the desktop defaults.
    static void Reset();
};

}  // namespace Engine
