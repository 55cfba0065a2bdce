/*
 * Holds the newest client settings and fetches configuration assets by path from the bundle
 * provider. Settings arrive through a handler registered in the constructor and replace the shared
 * record that the user-report getters read. The game configuration is cached on first request,
 * while location configurations are looked up again at each call.
 */
#include "assets/config/ConfigManager.h"

#include <utility>

#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "assets/bundles/AssetNotFoundException.h"
#include "assets/config/FieldItemSetAsset.h"
#include "assets/config/GameConfig.h"
#include "assets/config/LocationConfig.h"

namespace Varko::Core {

// The aliasing shared_ptr has an empty owner, so it points at the static DEFAULT without ever
// deleting it, and clientConfig can be dereferenced before the first record arrives.
ConfigManager::ConfigManager(Framework::Bundles::IAssetProvider& bundleManager, Client::ServerClient& client)
    : bundleManager(bundleManager),
      clientConfig(std::shared_ptr<const Client::ClientConfig>(std::shared_ptr<const Client::ClientConfig>{},
                                                               &Client::ClientConfig::DEFAULT)) {
    client.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& config) { HandleClientConfig(config); });
}

ConfigManager::~ConfigManager() = default;

void ConfigManager::HandleClientConfig(std::shared_ptr<const Client::ClientConfig> config) {
    if (config) clientConfig = std::move(config);
}

std::string ConfigManager::UserReportsFilter() const {
    return clientConfig->userReportsFilter.empty() ? std::string(NO_FILTER) : clientConfig->userReportsFilter;
}

bool ConfigManager::UserReportsEnabled() const { return clientConfig->userReportsEnabled; }

std::shared_ptr<GameConfig> ConfigManager::GetGameConfig() {
    if (!gameConfig) gameConfig = bundleManager.GetAsset<GameConfig>(GAME_CONFIG_PATH);
    return gameConfig;
}

void ConfigManager::Reset() { gameConfig.reset(); }

std::shared_ptr<Locations::LocationConfig> ConfigManager::GetLocationConfig(std::string_view locationName) {
    const std::string path = LocationConfigPath(locationName);
    // The cast gives null both for a null result and for an asset of another type, so either case
    // ends in the same exception carrying the full path.
    auto config = std::dynamic_pointer_cast<Locations::LocationConfig>(
        bundleManager.GetAsset(path, Locations::LocationConfig::StoredType()));
    if (!config) throw Framework::Bundles::AssetNotFoundException(path);
    return config;
}

std::shared_ptr<Locations::FieldItemSetAsset> ConfigManager::GetFieldConfig(std::string_view locationName) {
    return GetLocationConfig(locationName)->FieldItemPawnSet;
}

std::string ConfigManager::LocationConfigPath(std::string_view locationName) {
    std::string path(LOCATION_CONFIG_DIR);
    path += locationName;
    path += ".asset";
    return path;
}

}  // namespace Varko::Core
