/*
 * Validates a parsed JSON config and copies it into GameOptions, one section after another. Each
 * value goes through the same steps: look the key up, check its JSON type, then assign. A key that
 * is absent leaves its field alone, while a wrong type ends the whole read with an exception.
 * Sections read before the throw have already been written by then, so after a failure the options
 * may be half filled.
 */
#include "game/GameOptions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/json/Json.h"

namespace Varko {

namespace {

// A key set to null counts as absent, so {"developerHost": null} keeps the earlier host instead of
// failing the type check.
const Engine::Json::Value* Member(const Engine::Json::Value& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

[[noreturn]] void WrongType(const std::string& key, const char* expected) {
    // The value itself may be a secret: name only the key.
    throw std::invalid_argument("config key \"" + key + "\" must be " + expected);
}

std::uint32_t ReadUint32(const Engine::Json::Value& value, const std::string& key) {
    if (!value.is_number_integer()) WrongType(key, "an integer");
    // The number is read in 64 bits so that the range check sees it before narrowing: 4294967296
    // is refused instead of becoming 0, and -1 instead of becoming 4294967295.
    const auto number = value.get<std::int64_t>();
    if (number < 0 || number > 0xFFFFFFFFLL) WrongType(key, "an unsigned 32-bit integer");
    return static_cast<std::uint32_t>(number);
}

}  // namespace

void ReadGameOptions(const Engine::Json::Value& config, const std::filesystem::path& baseFolder, GameOptions& options) {
    if (!config.is_object()) throw std::invalid_argument("config is not a JSON object");
    if (const auto* services = Member(config, "services")) {
        if (!services->is_object()) WrongType("services", "an object");
        // The type check comes before ReadJson, so a throw here leaves options.services untouched.
        Core::CheckJsonTypes(*services, "services");
        Core::ReadJson(*services, options.services);
    }
    if (const auto* session = Member(config, "session")) {
        if (!session->is_object()) WrongType("session", "an object");
        if (const auto* key = Member(*session, "serverPublicKeyXml")) {
            if (!key->is_string()) WrongType("session.serverPublicKeyXml", "a string");
            options.session.serverPublicKeyXml = key->get<std::string>();
        }
        if (const auto* value = Member(*session, "headerCheckConstant")) {
            options.session.headerCheckConstant = ReadUint32(*value, "session.headerCheckConstant");
        }
        if (const auto* value = Member(*session, "reconnectMagic")) {
            options.session.reconnectMagic = ReadUint32(*value, "session.reconnectMagic");
        }
    }
    if (const auto* url = Member(config, "serverSelectionUrl")) {
        if (!url->is_string()) WrongType("serverSelectionUrl", "a string");
        options.serverSelectionUrl = url->get<std::string>();
    }
    if (const auto* flag = Member(config, "developerConnectionParams")) {
        if (!flag->is_boolean()) WrongType("developerConnectionParams", "true or false");
        options.allowConnectionParams = flag->get<bool>();
    }
    if (const auto* host = Member(config, "developerHost")) {
        if (!host->is_string()) WrongType("developerHost", "a string");
        options.developerHost = host->get<std::string>();
    }
    if (const auto* folder = Member(config, "streamingAssets")) {
        if (!folder->is_string()) WrongType("streamingAssets", "a string");
        std::filesystem::path path = folder->get<std::string>();
        // With the base folder /opt/game, "assets" becomes /opt/game/assets, while "/data/assets"
        // is kept as it is.
        options.streamingAssetsPath = path.is_absolute() ? path : baseFolder / path;
    }
    if (const auto* bundles = Member(config, "bundleConfig")) {
        if (!bundles->is_object()) WrongType("bundleConfig", "an object");
        if (const auto* version = Member(*bundles, "bundleVersion"); version && !version->is_string()) {
            WrongType("bundleConfig.bundleVersion", "a string");
        }
        // FromJson receives plain text, so the types are checked here, where the error can still
        // name the key. An empty list passes, since all_of holds for no elements.
        for (const char* key : {"internalBundles", "startupBundles", "dontReloadOnRestart", "firstLoadedBundles"}) {
            const auto* names = Member(*bundles, key);
            if (!names) continue;
            const bool allNames = names->is_array() && std::all_of(names->begin(), names->end(),
                                                                   [](const auto& name) { return name.is_string(); });
            if (!allNames) WrongType(std::string("bundleConfig.") + key, "a list of strings");
        }
        // The assignment replaces the whole BundleConfig. Unlike the session keys, a key left out
        // of this section does not keep its earlier value.
        options.bundleConfig = Framework::Bundles::BundleConfig::FromJson(bundles->dump());
    }
}

}  // namespace Varko
