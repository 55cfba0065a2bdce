#pragma once

// Building the client's session messages (log-in, user-info request) and reading the server's
// log-in reply and result codes.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/client.pb.h"

namespace BrisenKovald::Protocol {

namespace MsgClient = com::brisenkovald::core::protocol::MsgClient;
namespace MsgPlatforms = com::brisenkovald::core::protocol::MsgGameAnalyticsShared;

struct DeviceDescription {
    std::string platformName; // the build's platform name: "android", "huawei", "ios", ...
    std::string version;      // operating system release text
    std::string manufacturer;
    std::string device;       // model
};

class ClientSessionMessages final {
public:
    ClientSessionMessages() = delete;

    /// "android" and "huawei" give Android, "ios" IOS, any other name Linux.
    [[nodiscard]] static MsgPlatforms::MsgPlatform PlatformFromName(std::string_view platformName);
    [[nodiscard]] static MsgClient::DeviceInfo MakeDeviceInfo(const DeviceDescription& device);

    /// Log-in by user name (custom connection parameters).
    [[nodiscard]] static MsgClient::Login MakeLogin(const std::string& userName, const DeviceDescription& device,
                                                    int64_t timezoneOffsetMs, const std::string& build,
                                                    const std::string& languageTag);
    /// Log-in by token; skip_context is never set.
    [[nodiscard]] static MsgClient::LoginByToken MakeLoginByToken(const std::string& token, const DeviceDescription& device,
                                                                  int64_t timezoneOffsetMs, const std::string& build,
                                                                  const std::string& locationTier);
    [[nodiscard]] static MsgClient::RequestUserInfo MakeRequestUserInfo(int64_t whom);

    /// Local time minus universal time at the given instant, in milliseconds.
    [[nodiscard]] static int64_t TimezoneOffsetMs(int64_t unixSeconds);

    /// A log-in reply with id 0 is a failed log-in.
    [[nodiscard]] static bool IsLoginAccepted(const MsgClient::LoginReply& reply) { return reply.id() != 0; }

    /// E_OK alone means success; an absent result reads E_UNKNOWN.
    [[nodiscard]] static bool IsOk(int resultCode) { return resultCode == 128; }
};

} // namespace BrisenKovald::Protocol
