#include "services/storage/DevicePlatform.h"

#include <sys/utsname.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>

namespace Varko::Services {
namespace {

std::string Hex64(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string ReadMachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        std::string line;
        // A machine id is 32 hex digits; anything longer is not one.
        if (file && std::getline(file, line) && !line.empty() && line.size() <= 64) return line;
    }
    return {};
}

}  // namespace

std::string LinuxDevicePlatform::DeviceId() {
    if (!m_deviceId.empty()) return m_deviceId;
    const std::string machineId = ReadMachineId();
    if (!machineId.empty()) {
        // FNV-1a over a salt and the machine id: stable, and not the machine id itself.
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : std::string("varko.device:") + machineId) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        m_deviceId = Hex64(hash);
    } else {
        std::random_device source;
        m_deviceId = Hex64((static_cast<std::uint64_t>(source()) << 32) | source());
    }
    return m_deviceId;
}

std::string LinuxDevicePlatform::Manufacturer() {
    utsname name{};
    return uname(&name) == 0 ? std::string(name.sysname) : std::string("Linux");
}

std::string LinuxDevicePlatform::SystemVersion() {
    utsname name{};
    return uname(&name) == 0 ? std::string(name.release) : std::string();
}

std::string LinuxDevicePlatform::DeviceModel() {
    utsname name{};
    return uname(&name) == 0 ? std::string(name.machine) : std::string();
}

}  // namespace Varko::Services
