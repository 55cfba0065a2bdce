#pragma once
// The device facts that the platform's bridge answers: its id, maker, system release and model.

#include <memory>
#include <string>

namespace Varko::Services {

/// What `DeviceInfo` asks of the platform. Failures of the bridge are thrown to the caller.
class IDevicePlatform {
public:
    virtual ~IDevicePlatform() = default;
    /// The platform's own device id (on a phone, the secure setting "android_id").
    [[nodiscard]] virtual std::string DeviceId() = 0;
    [[nodiscard]] virtual std::string Manufacturer() = 0;
    [[nodiscard]] virtual std::string SystemVersion() = 0;
    [[nodiscard]] virtual std::string DeviceModel() = 0;
};

/// The facts of the Linux machine the client runs on. The device id is derived from the
/// machine id (hashed, so the machine's own id never leaves it), or drawn at random once per
/// process when the machine has none; either way the stored id keeps it stable across runs.
class LinuxDevicePlatform final : public IDevicePlatform {
public:
    [[nodiscard]] std::string DeviceId() override;
    [[nodiscard]] std::string Manufacturer() override;
    [[nodiscard]] std::string SystemVersion() override;
    [[nodiscard]] std::string DeviceModel() override;

private:
    std::string m_deviceId;
};

}  // namespace Varko::Services
