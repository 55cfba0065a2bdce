#include "core/config/BuildSettings.h"

#include "engine/json/Json.h"

namespace Varko::Core {
namespace {

void ReadSecret(const Engine::Json::Value& object, std::string_view key, Secret& secret) {
    std::string value;
    if (Engine::Json::Read(object, key, value)) secret = Secret(std::move(value));
}

}  // namespace

void ReadJson(const Engine::Json::Value& object, PlatformServicesSettings& settings) {
    Engine::Json::Read(object, "kvolAppId", settings.kvolAppId);
    ReadSecret(object, "kvolAppSecret", settings.kvolAppSecret);
    Engine::Json::Read(object, "quellonAppId", settings.quellonAppId);
    ReadSecret(object, "ironSourceAppKey", settings.ironSourceAppKey);
    Engine::Json::Read(object, "appleId", settings.appleId);
    Engine::Json::Read(object, "pushNotificationSenderId", settings.pushNotificationSenderId);
}

void ReadJson(const Engine::Json::Value& object, BuildSettings& settings) {
    Engine::Json::Read(object, "android", settings.android);
    Engine::Json::Read(object, "ios", settings.ios);
    Engine::Json::Read(object, "huawei", settings.huawei);
    ReadSecret(object, "appsFlyerAppId", settings.appsFlyerAppId);
    Engine::Json::Read(object, "scaleAppId", settings.scaleAppId);
    ReadSecret(object, "scaleAppKey", settings.scaleAppKey);
}

}  // namespace Varko::Core
