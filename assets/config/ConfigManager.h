#pragma once
// The latest client configuration, and the configuration assets shipped in the asset bundles.

#include <memory>
#include <string>
#include <string_view>

#include "assets/bundles/IAssetProvider.h"

namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}  // namespace Varko::Client

namespace Varko::Locations {
class FieldItemSetAsset;
class LocationConfig;
}  // namespace Varko::Locations

namespace Varko::Core {

class GameConfig;

/// Keeps the latest client configuration (at first the built-in defaults; a configuration that
/// does not parse leaves the previous one in force) for the user-report switches, and looks up
/// the configuration assets by project path in the loaded bundles (`IAssetProvider`, which the
/// bundle manager implements). A missing asset throws `AssetNotFoundException`.
///
/// Made by the game context with the bundle manager and the client; registers its
/// client-configuration handler at construction. The game configuration is loaded on first use
/// and held until `Reset` (restart). Every other asset is looked up at every call; its type
/// belongs to the feature that reads it. Main thread only.
class ConfigManager final {
public:
    static constexpr std::string_view GAME_CONFIG_PATH = "Assets/Configs/GameConfig.asset";
    static constexpr std::string_view JACKPOT_TYPES_PATH = "Assets/Varko/Jackpot/JackpotTypes.asset";
    static constexpr std::string_view AUDIO_CONFIG_PATH = "Assets/Varko/Audio/Configs/AudioConfig.asset";
    static constexpr std::string_view VIBRATION_CONFIG_PATH = "Assets/Varko/Vibration/Configs/VibrationConfig.asset";
    static constexpr std::string_view LOCATION_CONFIG_DIR = "Assets/Configs/Locations/";
    static constexpr std::string_view TOURNAMENT_LEAGUES_PATH = "Assets/Configs/TournamentLeagues.asset";
    static constexpr std::string_view RATE_APP_CONFIG_PATH = "Assets/Configs/RateAppConfig.asset";
    /// What `UserReportsFilter` answers without a filter.
    static constexpr std::string_view NO_FILTER = "-----";

    ConfigManager(Framework::Bundles::IAssetProvider& bundleManager, Client::ServerClient& client);
    ~ConfigManager();
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    /// Stores the record; a null record is ignored (the previous one stays).
    void HandleClientConfig(std::shared_ptr<const Client::ClientConfig> config);
    /// The record in force; never null.
    [[nodiscard]] const Client::ClientConfig& GetClientConfig() const { return *clientConfig; }

    [[nodiscard]] std::string UserReportsFilter() const;
    [[nodiscard]] bool UserReportsEnabled() const;

    /// The game configuration: loaded on first use, then held.
    [[nodiscard]] std::shared_ptr<GameConfig> GetGameConfig();
    /// Forgets the held game configuration, so the next use loads it again.
    void Reset();

    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetJackpotTypesConfig() { return Get<T>(JACKPOT_TYPES_PATH); }
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetAudioConfig() { return Get<T>(AUDIO_CONFIG_PATH); }
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetVibrationConfig() { return Get<T>(VIBRATION_CONFIG_PATH); }
    /// The location's configuration from its bundle; throws `AssetNotFoundException` when no
    /// loaded bundle holds it.
    [[nodiscard]] std::shared_ptr<Locations::LocationConfig> GetLocationConfig(std::string_view locationName);
    /// The building view set of the location's configuration (never null; throws as above).
    [[nodiscard]] std::shared_ptr<Locations::FieldItemSetAsset> GetFieldConfig(std::string_view locationName);
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetTournamentLeaguesDesc() { return Get<T>(TOURNAMENT_LEAGUES_PATH); }
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetRateAppConfig() { return Get<T>(RATE_APP_CONFIG_PATH); }

    /// "Assets/Configs/Locations/" + name + ".asset".
    [[nodiscard]] static std::string LocationConfigPath(std::string_view locationName);

private:
    template <typename T>
    std::shared_ptr<T> Get(std::string_view path) {
        return bundleManager.GetAsset<T>(path);
    }

    Framework::Bundles::IAssetProvider& bundleManager;
    std::shared_ptr<GameConfig> gameConfig;
    std::shared_ptr<const Client::ClientConfig> clientConfig;
};

}  // namespace Varko::Core
