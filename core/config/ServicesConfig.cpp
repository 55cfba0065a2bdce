/*
 * Builds the services record of one platform by combining that platform's settings with the values
 * shared by all platforms. Each factory picks its platform's part, fixes the billing type and
 * blanks what the platform does not use, then passes everything to the one constructor. The record
 * holds its own copies, so the settings need not outlive it.
 */
#include "core/config/ServicesConfig.h"

#include <utility>

namespace Varko::Core {

// Several neighbouring parameters have the same type, so two swapped arguments still compile:
// check the order at each call. The initialisers follow the order of the members in the class,
// which differs from that of the parameters.
ServicesConfig::ServicesConfig(std::int32_t kvolAppId, Secret kvolAppSecret, std::string quellonAppId,
                               Secret appsFlyerAppId, Secret ironSourceAppKey, std::string appleId,
                               std::string pushNotificationSenderId, std::string billingType,
                               std::string scaleAppId, Secret scaleAppKey)
    : m_kvolAppId(kvolAppId),
      m_kvolAppSecret(std::move(kvolAppSecret)),
      m_appleId(std::move(appleId)),
      m_appsFlyerAppId(std::move(appsFlyerAppId)),
      m_quellonAppId(std::move(quellonAppId)),
      m_ironSourceAppKey(std::move(ironSourceAppKey)),
      m_pushNotificationSenderId(std::move(pushNotificationSenderId)),
      m_billingType(std::move(billingType)),
      m_scaleAppId(std::move(scaleAppId)),
      m_scaleAppKey(std::move(scaleAppKey)) {}

ServicesConfig ServicesConfig::Android(const BuildSettings& s) {
    const PlatformServicesSettings& p = s.android;
    return ServicesConfig(p.kvolAppId, p.kvolAppSecret, p.quellonAppId, s.appsFlyerAppId, p.ironSourceAppKey,
                          /*appleId*/ "", p.pushNotificationSenderId, "google", s.scaleAppId, s.scaleAppKey);
}

// An id configured for push messages under `ios` is ignored here, as is an Apple id under the
// other two platforms.
ServicesConfig ServicesConfig::Ios(const BuildSettings& s) {
    const PlatformServicesSettings& p = s.ios;
    return ServicesConfig(p.kvolAppId, p.kvolAppSecret, p.quellonAppId, s.appsFlyerAppId, p.ironSourceAppKey,
                          p.appleId, /*pushNotificationSenderId*/ "", /*billingType*/ "", s.scaleAppId,
                          s.scaleAppKey);
}

// The ad key is blanked with `Secret()` because a plain "" does not convert: the constructor of
// `Secret` from text is explicit.
ServicesConfig ServicesConfig::Huawei(const BuildSettings& s) {
    const PlatformServicesSettings& p = s.huawei;
    return ServicesConfig(p.kvolAppId, p.kvolAppSecret, p.quellonAppId, s.appsFlyerAppId,
                          /*ironSourceAppKey*/ Secret(), /*appleId*/ "", p.pushNotificationSenderId, "huawei",
                          s.scaleAppId, s.scaleAppKey);
}

}  // namespace Varko::Core
