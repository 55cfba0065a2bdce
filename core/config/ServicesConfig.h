#pragma once
// The per-platform record of the ids and keys with which the client signs in to outside services.

#include <cstdint>
#include <string>

#include "core/config/BuildSettings.h"
#include "core/config/Secret.h"

namespace Varko::Core {

/// Ids and keys of the publisher's services SDK (KVOL), its attribution tracker (Quellon), the
/// attribution SDK (AppsFlyer), the ad-mediation SDK (ironSource), push messaging and the store's
/// billing, for one platform. Every value comes from the build's settings; the keys and secrets
/// are `Secret`s, which no log line or report can show.
class ServicesConfig final {
public:
    ServicesConfig(std::int32_t kvolAppId, Secret kvolAppSecret, std::string quellonAppId, Secret appsFlyerAppId,
                   Secret ironSourceAppKey, std::string appleId, std::string pushNotificationSenderId,
                   std::string billingType, std::string scaleAppId, Secret scaleAppKey);

    /// The Android record (the one in use): no Apple id, billing "google".
    [[nodiscard]] static ServicesConfig Android(const BuildSettings& settings);
    /// The iOS record: no push sender id, no billing type.
    [[nodiscard]] static ServicesConfig Ios(const BuildSettings& settings);
    /// The Huawei record: no Apple id, no ad-mediation key, billing "huawei".
    [[nodiscard]] static ServicesConfig Huawei(const BuildSettings& settings);

    [[nodiscard]] std::int32_t KVOLAppId() const { return m_kvolAppId; }
    [[nodiscard]] const Secret& KVOLAppSecret() const { return m_kvolAppSecret; }
    [[nodiscard]] const std::string& AppleId() const { return m_appleId; }
    [[nodiscard]] const Secret& AppsFlyerAppId() const { return m_appsFlyerAppId; }
    [[nodiscard]] const std::string& QuellonAppId() const { return m_quellonAppId; }
    [[nodiscard]] const Secret& IronSourceAppKey() const { return m_ironSourceAppKey; }
    [[nodiscard]] const std::string& PushNotificationSenderId() const { return m_pushNotificationSenderId; }
    /// "google", "huawei" or empty.
    [[nodiscard]] const std::string& BillingType() const { return m_billingType; }
    [[nodiscard]] const std::string& ScaleAppId() const { return m_scaleAppId; }
    [[nodiscard]] const Secret& ScaleAppKey() const { return m_scaleAppKey; }

private:
    std::int32_t m_kvolAppId;
    Secret m_kvolAppSecret;
    std::string m_appleId;
    Secret m_appsFlyerAppId;
    std::string m_quellonAppId;
    Secret m_ironSourceAppKey;
    std::string m_pushNotificationSenderId;
    std::string m_billingType;
    std::string m_scaleAppId;
    Secret m_scaleAppKey;
};

}  // namespace Varko::Core
