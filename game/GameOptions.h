#pragma once
// The build's settings that the composition root hands to the managers it makes: read from the
// client's --config file by the executable, filled by hand in tests.

#include <filesystem>
#include <memory>
#include <string>

#include "core/config/BundleConfig.h"
#include "core/config/BuildSettings.h"
#include "engine/json/JsonFwd.h"
#include "server/network/SessionSettings.h"

namespace Engine {
class IClock;
}

namespace Varko {

/// Everything `Game` needs before its first hook that is not built into the program. None of
/// these values has a default in the source tree: secrets and addresses are settings.
struct GameOptions {
    /// Ids and keys of the outside services ("services" section).
    Core::BuildSettings services;
    /// The server's public key and the wire constants ("session" section).
    BrisenKovald::Network::SessionSettings session;
    /// The server-selection endpoint ("serverSelectionUrl").
    std::string serverSelectionUrl;
    /// Honour the stored "connectionParams" (a direct connection by user name, without any
    /// credential) outside a debug build ("developerConnectionParams").
    bool allowConnectionParams = false;
    /// The game server on the developer's own machine that the console's "login" connects to
    /// by default ("developerHost").
    std::string developerHost = "127.0.0.1";
    /// The built-in "BundleConfig" resource.
    Framework::Bundles::BundleConfig bundleConfig;
    /// The application's folder of shipped files (internal bundles below "internalbundles").
    std::filesystem::path streamingAssetsPath;
    /// The clock the server link reads; the engine's real clock when none.
    std::shared_ptr<const Engine::IClock> clock;
};

/// Fills `options` from the sections of a --config file:
///     {"services": {...}, "session": {"serverPublicKeyXml": "<RSAKeyValue>...</RSAKeyValue>",
///      "headerCheckConstant": 1234, "reconnectMagic": 5678},
///      "serverSelectionUrl": "https://...", "developerConnectionParams": false,
///      "streamingAssets": "<folder>", "bundleConfig": {"bundleVersion": "...", ...}}
/// Absent keys keep their value; values of the wrong type, inside the sections too, throw
/// std::invalid_argument naming the key (never the value). A relative "streamingAssets" is taken from `baseFolder`.
void ReadGameOptions(const Engine::Json::Value& config, const std::filesystem::path& baseFolder, GameOptions& options);

}  // namespace Varko
