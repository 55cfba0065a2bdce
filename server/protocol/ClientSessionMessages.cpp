/*
 * Fills the log-in and user-info request messages from plain values and works out the local time
 * offset. Both log-in builders pass the device through MakeDeviceInfo, which maps the platform
 * name with PlatformFromName. The offset is a parameter of both, in milliseconds, the unit
 * TimezoneOffsetMs returns.
 */
#include "server/protocol/ClientSessionMessages.h"

#include <ctime>

namespace BrisenKovald::Protocol {

MsgPlatforms::MsgPlatform ClientSessionMessages::PlatformFromName(std::string_view platformName) {
    // The comparison is exact, so "Android" with a capital falls through to Linux.
    if (platformName == "android" || platformName == "huawei") {
        return MsgPlatforms::Android;
    }
    if (platformName == "ios") {
        return MsgPlatforms::IOS;
    }
    return MsgPlatforms::Linux;
}

MsgClient::DeviceInfo ClientSessionMessages::MakeDeviceInfo(const DeviceDescription& device) {
    MsgClient::DeviceInfo info;
    info.set_platform(PlatformFromName(device.platformName));
    info.set_version(device.version);
    info.set_manufacturer(device.manufacturer);
    info.set_device(device.device);
    return info;
}

MsgClient::Login ClientSessionMessages::MakeLogin(const std::string& userName, const DeviceDescription& device,
                                                  int64_t timezoneOffsetMs, const std::string& build,
                                                  const std::string& languageTag) {
    MsgClient::Login login;
    login.set_user_name(userName);
    *login.mutable_device_info() = MakeDeviceInfo(device);
    login.set_timezone_offset(timezoneOffsetMs);
    login.set_build(build);
    // The region field carries the language tag here but the location tier in MakeLoginByToken.
    login.set_region(languageTag);
    return login;
}

MsgClient::LoginByToken ClientSessionMessages::MakeLoginByToken(const std::string& token, const DeviceDescription& device,
                                                                int64_t timezoneOffsetMs, const std::string& build,
                                                                const std::string& locationTier) {
    MsgClient::LoginByToken login;
    login.set_token(token);
    *login.mutable_device_info() = MakeDeviceInfo(device);
    login.set_timezone_offset(timezoneOffsetMs);
    login.set_build(build);
    login.set_region(locationTier);
    return login;
}

MsgClient::RequestUserInfo ClientSessionMessages::MakeRequestUserInfo(int64_t whom) {
    MsgClient::RequestUserInfo request;
    request.set_whom(whom);
    return request;
}

int64_t ClientSessionMessages::TimezoneOffsetMs(int64_t unixSeconds) {
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // localtime_r fills the local buffer, not shared static storage, and applies the daylight
    // saving rule in force at t; two hours ahead gives 7200 seconds, hence 7200000.
    localtime_r(&t, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

} // namespace BrisenKovald::Protocol
