#pragma once
// Finds every asset of the game by project path in the loaded bundles, and loads, downloads,
// caches, reference-counts and unloads the bundles.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/BundleConfig.h"
#include "assets/bundles/BundleManagerResult.h"
#include "assets/bundles/Hash128.h"
#include "assets/bundles/IAssetProvider.h"
#include "assets/loading/NetworkReachability.h"
#include "core/diagnostics/IGameReportHeaders.h"

namespace Engine {
class Routine;
class StoredSettings;
}

namespace Varko::Util {
class LoadingTimeTracker;
}

namespace Varko::Client {
class ServerClient;
}

namespace Varko::Framework::Bundles {

class AssetBundle;
class AssetBundleManifest;
class BundleCache;
class BundleOperation;

/// Device facts and places the bundle manager reads. Empty functions read as 0 / not reachable.
struct BundlePlatform {
    /// The application's folder of shipped files (internal bundles live below it).
    std::string streamingAssetsPath;
    /// Root of the versioned bundle cache.
    std::filesystem::path cachePath;
    std::uint64_t cacheMaximumBytes = 4ULL * 1024 * 1024 * 1024;
    /// Screen pixels per stage unit.
    std::function<float()> pixelScale;
    int systemMemoryMb = 0;
    int graphicsMemoryMb = 0;
    std::function<Util::NetworkReachability()> reachability;
    /// The engine's stored settings ("CheatScale_"); the shared store when none.
    Engine::StoredSettings* settings = nullptr;
};

/// The game services the bundle manager reports to. Empty functions do nothing.
struct BundleServices {
    /// When given, the manager registers `HandleClientConfig` as its client-configuration handler.
    Client::ServerClient* serverClient = nullptr;
    /// The external storage's text setting (for "LastBundle"); empty when none.
    std::function<std::string(const std::string& key)> getStoredString;
    /// A design event with a value.
    std::function<void(const std::string& eventId, float value)> sendDesignEvent;
    /// An error event of severity info.
    std::function<void(const std::string& message)> sendInfoErrorEvent;
};

/// Details of a failed `LoadBundles`: per fetched name its flags and last operation.
class LoadBundlesResultDetails final : public IBundleManagerResultDetails {
public:
    LoadBundlesResultDetails(std::vector<std::string> names, std::vector<BundleManangerResultFlags> taskFlags,
                             std::vector<std::shared_ptr<BundleOperation>> tasks);
    [[nodiscard]] std::string ToString() const override { return "LoadBundlesResultDetails"; }
    [[nodiscard]] std::string ToDebugString() const override;

    const std::vector<std::string> names;
    const std::vector<BundleManangerResultFlags> taskFlags;
    const std::vector<std::shared_ptr<BundleOperation>> tasks;
};

/// The one bundle manager of the process.
///
/// Made by the game context early and kept for the whole process; a restart calls `Reset`.
/// Main thread only: downloads complete inside `Engine::Http::Poll`, local loads complete at
/// once (so a callback may run before the call that started the load returns).
class BundleManager final : public IAssetProvider, public Core::IGameReportHeaders {
public:
    /// The stored integer of a graphics scale forced by the developer console (0: automatic).
    static constexpr std::string_view CUSTOM_SCALE_PREF = "CheatScale_";

    static constexpr const char* BUNDLES_ANDROID_DIR = "android";
    static constexpr const char* MANIFEST = "bundles";
    static constexpr const char* BASE_NAME = "base";
    static constexpr const char* EXT_BUNDLE_HASHES_FILE = "hashes.json";
    static constexpr std::size_t MAX_HASH_LIST_BYTES = 4 * 1024 * 1024;
    static const BundleManagerResult SUCCESS;

    using Callback = std::function<void(const BundleManagerResult&)>;

    BundleManager(BundleServices services, BundleConfig config, BundlePlatform platform);
    ~BundleManager() override;
    BundleManager(const BundleManager&) = delete;
    BundleManager& operator=(const BundleManager&) = delete;

    // Set-up, in start-up order
    void LoadManifest(const Callback& callback);
    void LoadBaseBundle(const Callback& callback);
    /// On a device without a stored "LastBundle", adds the first-start bundles to the start-up list.
    void SetStartupLoadedBundles();
    /// The bundle server's base URL; with `clearBundleCache` the whole cache is cleared first.
    void SetBundleParams(const std::string& serverDataUrl, bool clearBundleCache);
    /// Fetches "hashes.json"; `done` runs once the request has finished, whatever its outcome.
    void LoadExternalBundleManifest(std::function<void()> done);
    /// The same as a frame-stepped routine that ends when the request has finished.
    [[nodiscard]] Engine::Routine LoadExternalBundleManifest();
    /// Pins the start-up bundles and loads them.
    int LoadStartupBundles(const Callback& callback);
    /// The client configuration's `bundles` record (none: defaults).
    void HandleClientConfig(std::optional<BundleExternalConfig> config) { m_clientConfig = std::move(config); }
    [[nodiscard]] const std::optional<BundleExternalConfig>& ExternalConfig() const { return m_clientConfig; }

    // Bundles
    /// Loads the bundles with their dependencies; returns the loading id (0 when all were loaded).
    /// Throws std::logic_error "Asset bundle manifest not loaded" before `LoadManifest` succeeded.
    int LoadBundles(const std::vector<std::string>& names, const Callback& callback);
    int LoadBundle(const std::string& name, const Callback& callback) { return LoadBundles({name}, callback); }
    void UnloadBundle(const std::string& name);
    void DontUnload(const std::string& name);
    void CanUnload(const std::string& name);
    [[nodiscard]] bool IsBundleLoaded(const std::string& name) const { return m_loadedBundles.contains(name); }
    [[nodiscard]] bool BundleExistsInManifest(const std::string& name) const;
    /// Restart: unloads every bundle not kept over a restart and unpins it.
    void Reset();
    /// How many times `Reset` ran: a reference taken before a reset was dropped by it.
    [[nodiscard]] int ResetCount() const { return m_resetCount; }

    // Assets (newest loaded bundle first)
    using IAssetProvider::GetAsset;
    using IAssetProvider::GetAssetOrNull;
    [[nodiscard]] std::shared_ptr<Asset> GetAssetOrNull(std::string_view path, const AssetType& type) override;

    // State
    [[nodiscard]] int GraphicsScale() const { return m_graphicsScale; }
    [[nodiscard]] bool PowerfullDevice() const { return m_graphicsScale > 2; }
    [[nodiscard]] const std::string& ExternalBundlesUrl() const { return m_externalBundlesUrl; }
    [[nodiscard]] const std::string& ExternalBundleHashesUrl() const { return m_externalBundleHashesUrl; }
    [[nodiscard]] static std::string GetPlatformDir() { return BUNDLES_ANDROID_DIR; }
    [[nodiscard]] bool IsLoadingInProgress() const { return !m_bundlesInProcess.empty(); }
    [[nodiscard]] float GetProgress() const;
    [[nodiscard]] float GetProgressByLoadingId(int loadingId) const;
    [[nodiscard]] std::string LoadedBundlesInfo() const;
    /// ("Graphic Assets Scale", scale), ("External Bundles URL", URL), ("Loaded Bundles", info).
    [[nodiscard]] Core::Sequence<Core::GameReportHeader> GameReportHeaders() const override;
    [[nodiscard]] int RefCount(const std::string& name) const;
    [[nodiscard]] bool IsPinned(const std::string& name) const { return m_dontUnloadBundles.contains(name); }
    [[nodiscard]] const std::vector<std::string>& StartupBundles() const { return m_startupBundles; }
    [[nodiscard]] bool HasExternalHashTable() const { return m_externalBundleHashTableOrNull.has_value(); }
    [[nodiscard]] BundleCache& Cache() { return *m_cache; }
    [[nodiscard]] Util::LoadingTimeTracker& Tracker() { return *m_loadingTimeTracker; }
    /// The cache state: "Free={0} Occupied={1} max={2} valid={3}" in MiB, "---" when not ready.
    [[nodiscard]] std::string CacheInfo() const;
    /// The name without anything but ASCII letters and digits.
    [[nodiscard]] static std::string TrimBundleName(std::string_view name);

private:
    struct LoadCall;

    [[nodiscard]] int ComputeGraphicsScale();
    [[nodiscard]] std::string BundlePath(const std::string& name) const;
    [[nodiscard]] bool IsInternal(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> GetBundleDeps(const std::string& name) const;
    [[nodiscard]] Hash128 GetAssetBundleHash(const std::string& name) const;
    std::shared_ptr<BundleOperation> LoadLocalFile(const std::string& name, const std::string& path);
    std::shared_ptr<BundleOperation> DownloadBundle(const std::string& name);
    std::shared_ptr<BundleOperation> TakeOrStart(const std::string& name);
    void OnOperationDone(const std::shared_ptr<LoadCall>& call, std::size_t index, BundleOperation& operation);
    void FinishCall(const std::shared_ptr<LoadCall>& call);
    void OnBundleLoaded(const std::string& name, std::shared_ptr<AssetBundle> bundle);
    void LogLoaded(const std::string& name, float seconds);
    void TryCleanCacheFor(const std::string& name);
    void ClearWholeCache();
    void SetRef(const std::string& name, int delta);
    void RemoveBundleImpl(const std::string& name);
    [[nodiscard]] float GameTime() const;

    /// Expires with the manager, so a request answered after it is gone is ignored.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    BundleServices m_services;
    BundleConfig m_bundleConfig;
    BundlePlatform m_platform;
    std::unique_ptr<BundleCache> m_cache;
    std::unique_ptr<Util::LoadingTimeTracker> m_loadingTimeTracker;

    int m_graphicsScale = 2;
    std::string m_externalBundlesUrl;
    std::string m_externalBundleHashesUrl;
    std::string m_serverDataUrl;
    std::string m_internalBundlesUrl;
    std::vector<std::string> m_internalBundles;
    std::vector<std::string> m_startupBundles;
    std::set<std::string> m_dontReloadBundlesOnRestart;
    int m_resetCount = 0;

    std::map<std::string, std::shared_ptr<AssetBundle>> m_loadedBundles;
    std::vector<std::shared_ptr<AssetBundle>> m_loadedBundlesList;
    std::map<std::string, std::shared_ptr<BundleOperation>> m_bundlesInProcess;
    std::map<int, std::vector<std::shared_ptr<BundleOperation>>> m_loadingDict;
    int m_loadingIndex = 0;

    std::shared_ptr<AssetBundleManifest> m_manifest;
    std::shared_ptr<AssetBundle> m_manifestBundle;
    std::shared_ptr<AssetBundle> m_baseBundle;
    std::map<std::string, int> m_refCounter;
    std::set<std::string> m_dontUnloadBundles;
    std::map<std::string, float> m_loadingTiming;
    std::optional<BundleExternalConfig> m_clientConfig;
    std::optional<std::map<std::string, std::string>> m_externalBundleHashTableOrNull;
};

}  // namespace Varko::Framework::Bundles
