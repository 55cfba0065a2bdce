#include "core/config/BuildSettings.h"

#include <stdexcept>

#include "engine/json/Json.h"

namespace Varko::Core {
namespace {

void ReadSecret(const Engine::Json::Value& object, std::string_view key, Secret& secret) {
    std::string value;
    if (Engine::Json::Read(object, key, value)) secret = Secret(std::move(value));
}

const Engine::Json::Value* Member(const Engine::Json::Value& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

void ExpectString(const Engine::Json::Value& object, const char* key, const std::string& prefix) {
    if (const auto* value = Member(object, key); value && !value->is_string()) {
        throw std::invalid_argument("config key \"" + prefix + "." + key + "\" must be a string");
    }
}

void CheckPlatformTypes(const Engine::Json::Value& object, const std::string& prefix) {
    if (!object.is_object()) throw std::invalid_argument("config key \"" + prefix + "\" must be an object");
    if (const auto* id = Member(object, "kvolAppId")) {
        std::int32_t number = 0;
        if (!Engine::Json::ReadValue(*id, number)) {
            throw std::invalid_argument("config key \"" + prefix + ".kvolAppId\" must be a 32-bit integer");
        }
    }
    for (const char* key : {"kvolAppSecret", "quellonAppId", "ironSourceAppKey", "appleId", "pushNotificationSenderId"}) {
        ExpectString(object, key, prefix);
    }
}

}  // namespace

void CheckJsonTypes(const Engine::Json::Value& object, const std::string& prefix) {
    if (!object.is_object()) throw std::invalid_argument("config key \"" + prefix + "\" must be an object");
    for (const char* platform : {"android", "ios", "huawei"}) {
        if (const auto* section = Member(object, platform)) CheckPlatformTypes(*section, prefix + "." + platform);
    }
    for (const char* key : {"appsFlyerAppId", "scaleAppId", "scaleAppKey"}) ExpectString(object, key, prefix);
}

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
