/*
 * Loads bundles together with their dependencies, from local files or over HTTP with a disk cache,
 * and counts references to decide when to unload them. LoadManifest has to succeed before
 * LoadBundles, and external bundles need SetBundleParams and then the hash list first. LoadBundles
 * starts or joins one operation per missing bundle; OnOperationDone stores the result, retries or
 * records the failure, and FinishCall reports to the caller. Calls that overlap share operations
 * through m_bundlesInProcess. Local and cached loads complete at once, so callbacks may run before
 * the loading method returns.
 */
#include "assets/bundles/BundleManager.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <stdexcept>

#include "assets/bundles/AssetBundle.h"
#include "assets/bundles/AssetBundleManifest.h"
#include "assets/bundles/BoundedFileRead.h"
#include "assets/bundles/BundleFile.h"
#include "assets/bundles/BundleCache.h"
#include "assets/bundles/BundleHashList.h"
#include "assets/bundles/BundleOperation.h"
#include "assets/loading/LoadingTimeTracker.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "engine/Application.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/http/Http.h"
#include "engine/routines/Routine.h"
#include "engine/storage/StoredSettings.h"

namespace Varko::Framework::Bundles {

using Engine::Log;
using Flags = BundleManangerResultFlags;
namespace fs = std::filesystem;

const BundleManagerResult BundleManager::SUCCESS{};

namespace {

std::string Join(const std::vector<std::string>& names, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += separator;
        out += names[i];
    }
    return out;
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// ---- Results ---------------------------------------------------------------------------------

LoadBundlesResultDetails::LoadBundlesResultDetails(std::vector<std::string> names_,
                                                   std::vector<BundleManangerResultFlags> taskFlags_,
                                                   std::vector<std::shared_ptr<BundleOperation>> tasks_)
    : names(std::move(names_)), taskFlags(std::move(taskFlags_)), tasks(std::move(tasks_)) {}

// Writes one line per bundle, numbered from 1. The three lists match by position; where flags or
// tasks are shorter, the line is written without them.
std::string LoadBundlesResultDetails::ToDebugString() const {
    std::string out = "LoadBundlesResultDetails\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Flags flags = i < taskFlags.size() ? taskFlags[i] : Flags::NONE;
        const BundleOperation* task = i < tasks.size() ? tasks[i].get() : nullptr;
        std::string diagnosis = "see log for details";
        // Error bits of earlier attempts stay set after a retry that worked. Such a bundle shows
        // its flags here, but its last task has no error, so the text points to the log.
        if (!HasAny(flags, Flags::ERROR_MASK)) {
            diagnosis = "no errors detected";
        } else if (task != nullptr && task->GetKind() == BundleOperation::Kind::Download) {
            if (task->httpError) {
                diagnosis = "HTTP " + std::to_string(task->responseCode);
            } else if (task->networkError) {
                diagnosis = task->errorText;
            }
        }
        out += Engine::Format("{0}. {1} FLAGS {2} DIAG {3}", i + 1, names[i], Bundles::ToString(flags), diagnosis) + "\n";
    }
    return out;
}

// ---- One LoadBundles call ----------------------------------------------------------------------

struct BundleManager::LoadCall {
    int id = 0;
    // The names as the caller gave them, without dependencies; FinishCall checks that these ended
    // up loaded.
    std::vector<std::string> requested;
    std::vector<std::string> names;  // collected: the bundles this call had to fetch
    // operations, seen and flags run parallel to names, and a bundle keeps its position for the
    // whole call. A retry replaces the operation in its slot.
    std::vector<std::shared_ptr<BundleOperation>> operations;
    // Marks completed slots. A retry clears its mark again, or its completion would be taken for a
    // duplicate.
    std::vector<bool> seen;
    // Collected over all attempts of a bundle, so earlier errors remain visible beside Retry.
    std::vector<Flags> flags;
    // Takes error bits only from bundles that failed for good; one that came through on a retry
    // adds just its other bits.
    Flags result = Flags::NONE;
    // Counted for the whole call, not per bundle: with a budget of 3, two failing bundles share
    // three retries between them.
    int retries = 0;
    int budget = 3;
    Callback callback;
    bool finished = false;
};

// ---- Construction ----------------------------------------------------------------------------

BundleManager::BundleManager(BundleServices services, BundleConfig config, BundlePlatform platform)
    : m_services(std::move(services)), m_bundleConfig(std::move(config)), m_platform(std::move(platform)) {
    // Has to be settled before ComputeGraphicsScale, which reads the settings through this
    // pointer.
    if (m_platform.settings == nullptr) m_platform.settings = &Engine::StoredSettings::Shared();
    if (m_platform.cachePath.empty()) m_platform.cachePath = fs::path(Engine::Application::TemporaryCachePath()) / "BundleCache";
    // Must exist before ComputeGraphicsScale runs, because a custom scale clears the cache and
    // ClearWholeCache does nothing without one.
    m_cache = std::make_unique<BundleCache>(m_platform.cachePath, m_platform.cacheMaximumBytes);
    m_internalBundles = m_bundleConfig.internalBundles;
    m_startupBundles = m_bundleConfig.startupBundles;
    m_dontReloadBundlesOnRestart.insert(m_bundleConfig.dontReloadOnRestart.begin(),
                                        m_bundleConfig.dontReloadOnRestart.end());
    m_graphicsScale = ComputeGraphicsScale();
    if (m_services.serverClient != nullptr) {
        // The server client may keep the handler longer than this object lives. The weak pointer
        // expires with the manager, so a late call does not touch `this`.
        m_services.serverClient->RegisterClientConfigHandler(
            [this, alive = std::weak_ptr<bool>(m_alive)](const std::shared_ptr<const Client::ClientConfig>& config) {
                if (!alive.expired()) HandleClientConfig(config ? config->bundles : std::nullopt);
            });
    }
    m_loadingTimeTracker = std::make_unique<Util::LoadingTimeTracker>(Util::LoadingTimeTracker::Environment{
        [] { return Engine::Time::RealtimeSinceStartup(); },
        [this] {
            return m_platform.reachability ? m_platform.reachability() : Util::NetworkReachability::NotReachable;
        },
        [this] { return m_graphicsScale; },
        {}});
    // Ends in a slash because bundle names are appended directly. Needs m_graphicsScale, so it has
    // to come after it is computed.
    m_internalBundlesUrl = Engine::Format("{0}/internalbundles/{1}_{2}/{3}x/", m_platform.streamingAssetsPath,
                                          m_bundleConfig.bundleVersion, BUNDLES_ANDROID_DIR, m_graphicsScale);
    Log::Info("[BundleManager] bundleVersion: " + m_bundleConfig.bundleVersion +
              " internalBundlesUrl: " + m_internalBundlesUrl);
}

BundleManager::~BundleManager() {
    // Handlers of loads in flight hold their calls, and the calls their operations: drop them.
    for (auto& entry : m_bundlesInProcess) entry.second->Abandon();
    // Both maps are walked because an operation may be in one and not in the other: once a handler
    // has removed it from m_bundlesInProcess, it still sits in the lists of unfinished calls.
    for (auto& entry : m_loadingDict) {
        for (auto& operation : entry.second) operation->Abandon();
    }
}

// A nonzero custom scale from the settings wins; otherwise the first profile whose three minimums
// are all met decides.
int BundleManager::ComputeGraphicsScale() {
    const float pixelScale = m_platform.pixelScale ? m_platform.pixelScale() : 0.0F;
    const int cheatScale = m_platform.settings->GetInt(CUSTOM_SCALE_PREF, 0);
    if (cheatScale != 0) {
        // This happens on every call, so SetBundleParams clears the cache again for as long as the
        // setting is there.
        Log::ErrorF("[BundleManager] [GetGraphicsScale] Cheat graphics scale {0}: clearing the bundle cache", cheatScale);
        ClearWholeCache();
        return cheatScale;
    }
    struct Profile {
        const char* name;
        int scale;
        float minPixelScale;
        int minSystemMemoryMb;
        int minGraphicsMemoryMb;
    };
    // Ordered from best to fallback, since the first match is taken. A pixel scale of 2.5 with
    // 2048 MB of system memory misses the 2049 minimum and gets scale 2.
    static constexpr Profile kProfiles[] = {{"Best (Android)", 3, 2.001F, 2049, 500}, {"Fallback", 2, 0.0F, 0, 0}};
    for (const auto& profile : kProfiles) {
        if (pixelScale >= profile.minPixelScale && m_platform.systemMemoryMb >= profile.minSystemMemoryMb &&
            m_platform.graphicsMemoryMb >= profile.minGraphicsMemoryMb) {
            Log::InfoF("[BundleManager] [GetGraphicsScale] Selected profile: \"{0}\", graphics scale {1}", profile.name,
                       profile.scale);
            return profile.scale;
        }
    }
    // Reached when a measured value is negative, since the last profile asks for nothing above
    // zero.
    return 2;
}

float BundleManager::GameTime() const { return Engine::Time::TimeSinceStart(); }

// ---- Paths and the manifest ------------------------------------------------------------------

bool BundleManager::IsInternal(const std::string& name) const { return Contains(m_internalBundles, name); }

// For an external bundle the prefix comes from SetBundleParams, which therefore has to run first.
std::string BundleManager::BundlePath(const std::string& name) const {
    return (IsInternal(name) ? m_internalBundlesUrl : m_externalBundlesUrl) + name;
}

// Answers false for every name until the manifest is loaded.
bool BundleManager::BundleExistsInManifest(const std::string& name) const {
    return m_manifest != nullptr && m_manifest->Contains(name);
}

// Collects the bundle itself, then its direct and indirect dependencies, each once. If A needs B
// and C, and B needs C, the result is A, B, C. Names already seen are skipped, so a cycle ends
// too.
std::vector<std::string> BundleManager::GetBundleDeps(const std::string& name) const {
    std::vector<std::string> closure{name};
    std::set<std::string> seen{name};
    // The list grows while it is walked; an index stays valid when the vector reallocates, an
    // iterator would not.
    for (std::size_t i = 0; i < closure.size(); ++i) {
        if (!m_manifest) break;
        for (auto& dependency : m_manifest->GetDirectDependencies(closure[i])) {
            // insert copies the name into the set, and only then is it moved into the list.
            if (seen.insert(dependency).second) closure.push_back(std::move(dependency));
        }
    }
    return closure;
}

// Prefers the hash list from the server. A missing list, a missing name or text that is not a hash
// all end in the logged fallback to the manifest's own hash.
Hash128 BundleManager::GetAssetBundleHash(const std::string& name) const {
    if (m_externalBundleHashTableOrNull) {
        const auto it = m_externalBundleHashTableOrNull->find(name);
        if (it != m_externalBundleHashTableOrNull->end()) {
            if (auto hash = Hash128::Parse(it->second)) return *hash;
        }
    }
    Log::ErrorF("[BundleManager] [GetAssetBundleHash] Problem with :{0} externalHashes is null? : {1}", name,
                BoolText(!m_externalBundleHashTableOrNull.has_value()));
    return m_manifest ? m_manifest->GetAssetBundleHash(name) : Hash128{};
}

// Cannot go through LoadBundles, which refuses to work without a manifest. The callback may run
// before this method returns.
void BundleManager::LoadManifest(const Callback& callback) {
    Log::Info("[BundleManager] [LoadManifest]");
    if (m_manifestBundle) {
        callback(SUCCESS);
        return;
    }
    const std::string path = m_internalBundlesUrl + MANIFEST;
    // Joins a manifest load that is still registered instead of reading the file again.
    auto operation = m_bundlesInProcess.contains(MANIFEST) ? m_bundlesInProcess[MANIFEST] : LoadLocalFile(MANIFEST, path);
    m_bundlesInProcess[MANIFEST] = operation;
    operation->AddCompleted([this, path, callback, operation](BundleOperation& done) {
        // Compares the operation as well as the name, so that a newer load registered under the
        // same key is not removed.
        if (auto it = m_bundlesInProcess.find(MANIFEST); it != m_bundlesInProcess.end() && it->second == operation) {
            m_bundlesInProcess.erase(it);
        }
        if (m_manifestBundle) {  // another caller's load finished first
            callback(SUCCESS);
            return;
        }
        if (!done.bundle) {
            Log::Error("Bundle " + path + " is null");
            callback({Flags::InternalError, nullptr});
            return;
        }
        // The cast gives null both for a missing asset and for one of another type, so one check
        // covers both.
        auto manifest = std::dynamic_pointer_cast<AssetBundleManifest>(
            done.bundle->LoadAsset(AssetBundleManifest::PATH, AssetBundleManifest::Type()));
        if (!manifest) {
            Log::Error("[BundleManager] [LoadManifest] Bundle " + path + " holds no manifest");
            callback({Flags::InternalError, nullptr});
            return;
        }
        // Set together and only on success, so that after a failure the next call tries again.
        m_manifestBundle = done.bundle;
        m_manifest = std::move(manifest);
        callback(SUCCESS);
    });
}

void BundleManager::LoadBaseBundle(const Callback& callback) {
    Log::Info("[BundleManager] [LoadBaseBundle]");
    // Also keeps the extra reference below from being taken again once the base bundle is held.
    if (m_baseBundle) {
        callback(SUCCESS);
        return;
    }
    LoadBundle(BASE_NAME, [this, callback](const BundleManagerResult& result) {
        if (result.Success()) {
            if (const auto it = m_loadedBundles.find(BASE_NAME); it != m_loadedBundles.end()) m_baseBundle = it->second;
            // One more reference, so "base" outlives any unload of a bundle that depends on it.
            SetRef(BASE_NAME, +1);
        }
        callback(result);
    });
}

// Extends the startup list while no "LastBundle" value is stored. It has to run before
// LoadStartupBundles, which reads that list.
void BundleManager::SetStartupLoadedBundles() {
    const std::string lastBundle = m_services.getStoredString ? m_services.getStoredString("LastBundle") : std::string();
    Log::Info("[BundleManager] [SetStartupLoadedBundles] lastBundle: " + lastBundle);
    if (!lastBundle.empty() || !m_bundleConfig.firstLoadedBundles) return;
    for (const auto& name : *m_bundleConfig.firstLoadedBundles) {
        // These two are loaded by LoadBaseBundle and LoadManifest.
        if (name == BASE_NAME || name == MANIFEST) continue;
        if (Contains(m_startupBundles, name) || IsBundleLoaded(name)) continue;
        m_startupBundles.push_back(name);
    }
}

// Sets the addresses for external bundles and their hash list but requests nothing. It must run
// before either is fetched.
void BundleManager::SetBundleParams(const std::string& serverDataUrl, bool clearBundleCache) {
    m_serverDataUrl = serverDataUrl;
    if (clearBundleCache) ClearWholeCache();
    const int scale = ComputeGraphicsScale();  // afresh; the stored scale stays
    // Uses the scale just computed, while the internal URL keeps the one from construction, so the
    // two can differ.
    m_externalBundlesUrl = Engine::Format("{0}/externalbundles/{1}_{2}/{3}x/", serverDataUrl,
                                          m_bundleConfig.bundleVersion, BUNDLES_ANDROID_DIR, scale);
    // The list lies above the scale folders, so the same address serves all scales.
    m_externalBundleHashesUrl = serverDataUrl + "/externalbundles/" + m_bundleConfig.bundleVersion + "_" +
                                BUNDLES_ANDROID_DIR + "/" + EXT_BUNDLE_HASHES_FILE;
}

// `done` runs after success and failure alike; the caller learns the outcome from the table, not
// from the call. A failed request or text that is not JSON leaves an earlier table in place, while
// JSON other than an object clears it.
void BundleManager::LoadExternalBundleManifest(std::function<void()> done) {
    // A fresh query defeats caches between us and the server.
    const std::string url =
        Engine::Format("{0}?{1}", m_externalBundleHashesUrl, Engine::Random::Range(0, INT_MAX));
    auto request = Engine::HttpRequest::Get(url);
    request.maxBodyBytes = MAX_HASH_LIST_BYTES;
    Engine::Http::Send(std::move(request), [this, alive = std::weak_ptr<bool>(m_alive),
                                            done = std::move(done)](Engine::HttpResult&& result) {
        // With the manager gone, `done` is not called either.
        if (alive.expired()) return;
        if (!result.Ok()) {
            Log::Error("[BundleManager] [LoadExternalBundleManifest] Couldn't load external bundles hashlist: " +
                       result.errorText);
        } else {
            try {
                m_externalBundleHashTableOrNull = BundleHashList::Parse(result.body);
            } catch (const std::exception& e) {
                Log::Error(
                    std::string("[BundleManager] [LoadExternalBundleManifest] Couldn't deserialize external bundles hashlist: ") +
                    e.what());
            }
        }
        if (done) done();
    });
}

// The awaitable form of the method above. It finishes once the request is over, whether or not a
// list was loaded.
Engine::Routine BundleManager::LoadExternalBundleManifest() {
    // Shared with the request's callback: the routine may be stopped before the answer arrives.
    auto finished = std::make_shared<bool>(false);
    LoadExternalBundleManifest([finished] { *finished = true; });
    // NOTE: the wait is built outside the co_await expression: GCC 12 destroys temporaries of an
    // awaited call's arguments twice.
    auto wait = Engine::WaitUntil([finished] { return *finished; });
    co_await std::move(wait);
}

int BundleManager::LoadStartupBundles(const Callback& callback) {
    Log::Info("[BundleManager] [LoadStartupBundles] " + Join(m_startupBundles, " "));
    // Protects the startup bundles from UnloadBundle before they are loaded. No extra reference is
    // taken here, unlike in DontUnload.
    for (const auto& name : m_startupBundles) m_dontUnloadBundles.insert(name);
    return LoadBundles(m_startupBundles, callback);
}

// ---- Loading ---------------------------------------------------------------------------------

int BundleManager::LoadBundles(const std::vector<std::string>& names, const Callback& callback) {
    // Thrown before any reference is taken, so the counters are unchanged.
    if (!m_manifest) throw std::logic_error("Asset bundle manifest not loaded");
    std::vector<std::string> loaded;
    for (const auto& bundle : m_loadedBundlesList) loaded.push_back(bundle->Name());
    Log::Info("[BundleManager] [LoadBundles] TryLoadBundles: " + Join(names, ","));
    Log::Info("[BundleManager] [LoadBundles] CurrentLoadedBundles: " + Join(loaded, ","));

    auto call = std::make_shared<LoadCall>();
    call->requested = names;
    call->callback = callback;
    // References are taken up front for each requested name and all it depends on, loaded or not;
    // UnloadBundle walks the same closure to give them back. If A and B both need C, loading both
    // gives A 1, B 1 and C 2, and unloading A leaves C at 1.
    for (const auto& name : names) {
        for (const auto& bundle : GetBundleDeps(name)) {
            SetRef(bundle, +1);
            // Bundles another call is still fetching are listed too, since this call has to wait
            // for them; TakeOrStart then joins the running operation.
            if (!IsBundleLoaded(bundle) && !Contains(call->names, bundle)) call->names.push_back(bundle);
        }
    }
    // Nothing to wait for: the callback runs before the return, and no call is registered.
    if (call->names.empty()) {
        Log::Info("[BundleManager] [LoadBundles] All bundles you want to load already loaded");
        if (callback) callback(SUCCESS);
        return 0;
    }
    call->id = m_loadingIndex++;
    for (const auto& name : call->names) call->operations.push_back(TakeOrStart(name));
    // Must be registered before the loop below subscribes, because FinishCall may run inside that
    // loop and erase the entry.
    m_loadingDict[call->id] = call->operations;
    call->seen.assign(call->names.size(), false);
    call->flags.assign(call->names.size(), Flags::NONE);
    // A limit of zero or less, or no client config, means 3 retries.
    call->budget = m_clientConfig && m_clientConfig->maxRetries > 0 ? m_clientConfig->maxRetries : 3;
    Log::InfoF("[BundleManager] [LoadBundles] [{0}] load {1}", call->id, Join(call->names, ", "));
    const int id = call->id;
    // Local loads complete at once, so handlers may run (and retries replace operations) while
    // this loop subscribes; index by position, never by the copy taken above.
    for (std::size_t i = 0; i < call->names.size(); ++i) {
        // This copy keeps the operation alive while its handler runs, even if a retry replaces the
        // slot in the meantime.
        auto operation = call->operations[i];
        operation->AddCompleted([this, call, i](BundleOperation& done) { OnOperationDone(call, i, done); });
    }
    return id;
}

// Returns the operation registered for the name or starts a new one, so that calls overlapping on
// a bundle fetch it once.
std::shared_ptr<BundleOperation> BundleManager::TakeOrStart(const std::string& name) {
    if (const auto it = m_bundlesInProcess.find(name); it != m_bundlesInProcess.end()) return it->second;
    auto operation = DownloadBundle(name);
    // A local load may already have completed; it still counts as in process until a handler
    // takes it.
    m_bundlesInProcess[name] = operation;
    return operation;
}

// Runs when the operation in slot `index` completes. It adds the bundle, starts another attempt,
// or records the final failure, and finishes the call when no slot is open.
void BundleManager::OnOperationDone(const std::shared_ptr<LoadCall>& call, std::size_t index, BundleOperation& operation) {
    const std::string& name = call->names[index];
    Log::InfoF("[BundleManager] [LoadBundles] [{0}] {1} <-- {2}", call->id, name, operation.KindText());
    if (call->seen[index]) {
        Log::Error("[BundleManager] [LoadBundles] duplicate callback invocation");
        return;
    }
    call->seen[index] = true;
    // Only this operation's entry: a retry of another call may already have registered a new one.
    if (const auto it = m_bundlesInProcess.find(name); it != m_bundlesInProcess.end() && it->second.get() == &operation) {
        m_bundlesInProcess.erase(it);
    }
    // Calls that share an operation are told one after the other. If an earlier handler has
    // already added the bundle, this one just ticks off its slot.
    if (!IsBundleLoaded(name)) {
        std::shared_ptr<AssetBundle> bundle;
        if (operation.GetKind() == BundleOperation::Kind::Download) {
            if (operation.httpError) {
                call->flags[index] |= Flags::HttpError;
                Log::InfoF("[BundleManager] [LoadBundles] HttpError {0}", operation.responseCode);
            } else if (operation.networkError) {
                call->flags[index] |= Flags::NetworkError;
                Log::Info("[BundleManager] [LoadBundles] NetworkError " + operation.errorText);
            } else {
                bundle = operation.bundle;
                if (!bundle) call->flags[index] |= Flags::InternalError;
            }
        } else {
            bundle = operation.bundle;
            if (!bundle) call->flags[index] |= Flags::InternalError;
        }
        if (!bundle) {
            TryCleanCacheFor(name);
            // With a budget of 3 a single failing bundle gets four attempts: the first and three
            // retries.
            if (call->retries < call->budget) {
                ++call->retries;
                // The failed operation was removed from m_bundlesInProcess above, so this starts a
                // new attempt, or joins one that another call has already begun.
                auto retry = TakeOrStart(name);
                call->operations[index] = retry;
                // Keeps the progress list in step with the call, so GetProgressByLoadingId follows
                // the new attempt.
                if (const auto it = m_loadingDict.find(call->id); it != m_loadingDict.end()) it->second[index] = retry;
                // Must be cleared before subscribing below: a local retry is already complete and
                // may enter this method again at once. The budget limits how deep that goes.
                call->seen[index] = false;
                call->flags[index] |= Flags::Retry;
                Log::InfoF("[BundleManager] [LoadBundles] [{0}] {1} retry", call->id, name);
                retry->AddCompleted([this, call, index](BundleOperation& done) { OnOperationDone(call, index, done); });
                // Leaves out the completion check, as the slot is open again or the nested handler
                // has already dealt with it.
                return;
            }
            call->result |= call->flags[index];
            Log::InfoF("[BundleManager] [LoadBundles] couldn't load {0} FLAGS {1}", name, ToString(call->flags[index]));
        } else {
            // For a bundle that failed and then loaded, Retry reaches the call's result but the
            // old error bits do not.
            call->result |= call->flags[index] & ~Flags::ERROR_MASK;
            OnBundleLoaded(name, std::move(bundle));
        }
    }
    if (std::all_of(call->seen.begin(), call->seen.end(), [](bool seen) { return seen; })) FinishCall(call);
}

void BundleManager::FinishCall(const std::shared_ptr<LoadCall>& call) {
    // Keeps the caller's callback to one run per call.
    if (call->finished) return;
    call->finished = true;
    // Removed before the callback, so code called from there sees this load as finished, with
    // progress 1.
    m_loadingDict.erase(call->id);
    for (const auto& name : call->requested) {
        // Covers a requested bundle that is gone although its operation succeeded, for instance
        // because Reset removed it while others were still loading.
        if (!IsBundleLoaded(name) && !HasAny(call->result, Flags::ERROR_MASK)) {
            call->result |= Flags::InternalError;
            Log::Error("[BundleManager] [LoadBundles] some bundles not loaded");
        }
    }
    BundleManagerResult result{call->result, nullptr};
    Log::InfoF("[BundleManager] [LoadBundles] [{0}] {1} {2} FLAGS {3}", call->id, result.Success() ? "done" : "fail",
               Join(call->names, ", "), ToString(call->result));
    // Details are attached only on failure, and carry the operations of the last attempts.
    if (!result.Success()) {
        result.DetailsOrNull = std::make_shared<LoadBundlesResultDetails>(call->names, call->flags, call->operations);
    }
    if (call->callback) call->callback(result);
}

// Reads the file synchronously and returns an operation that is already complete. A missing,
// unreadable or malformed file shows as an operation without a bundle, which OnOperationDone
// records as InternalError.
std::shared_ptr<BundleOperation> BundleManager::LoadLocalFile(const std::string& name, const std::string& path) {
    auto operation = std::make_shared<BundleOperation>(name, BundleOperation::Kind::LocalLoad);
    std::string error;
    std::optional<std::string> bytes = ReadBoundedFile(path, BundleFile::MAX_BUNDLE_BYTES, error);
    if (!bytes) {
        Log::Error("[BundleManager] couldn't open bundle file " + path + ": " + error);
    } else {
        auto bundle = AssetBundle::FromBytes(name, std::move(*bytes), error);
        if (!bundle) Log::Error("[BundleManager] bundle file " + path + " is not valid: " + error);
        operation->bundle = std::move(bundle);
    }
    operation->Complete();
    return operation;
}

// Picks the source: an internal bundle comes from its file, an external one from the cache if it
// is intact there, and otherwise from the server.
std::shared_ptr<BundleOperation> BundleManager::DownloadBundle(const std::string& name) {
    const std::string path = BundlePath(name);
    Log::Info("[BundleManager] [DownloadBundle] BundleUrl:" + path);
    if (IsInternal(name)) return LoadLocalFile(name, path);

    const Hash128 hash = GetAssetBundleHash(name);
    // The hash in the query gives each version its own address, so an HTTP cache does not answer
    // with an older one.
    const std::string url = path + "?" + hash.ToString();
    const bool cached = m_cache->IsCached(name, hash);
    Log::InfoF("[BundleManager] [DownloadBundle] hash {0}, cached:{1}", hash.ToString(), BoolText(cached));
    if (!cached) {
        if (m_services.sendDesignEvent) m_services.sendDesignEvent("bundle_load:start:" + TrimBundleName(name), 0.0F);
        // OnBundleLoaded takes the loading time from this entry. A retry that has to download
        // overwrites it, so the time then covers the last attempt.
        m_loadingTiming[name] = GameTime();
    }
    m_loadingTimeTracker->BundleLoadingStarted(name, cached);
    // Done before the request, so older versions make room for the new one; an entry with the
    // current hash is kept.
    m_cache->ClearOtherCachedVersions(name, hash);

    auto operation = std::make_shared<BundleOperation>(name, BundleOperation::Kind::Download);
    if (cached) {
        // IsCached is no promise that the bytes are good: Load may still drop the entry, and the
        // code then goes on to the request.
        if (auto bytes = m_cache->Load(name, hash)) {
            std::string error;
            operation->bundle = AssetBundle::FromBytes(name, std::move(*bytes), error);
            if (operation->bundle) {
                operation->Complete();
                return operation;
            }
            Log::Error("[BundleManager] cached bundle " + name + " is not valid: " + error);
        }
        // A damaged entry was dropped: fetch the bundle again.
    }
    // The callback holds the operation, so it lives until the answer even if no call refers to it
    // any more.
    operation->requestId = Engine::Http::Send(
        Engine::HttpRequest::Get(url),
        [this, alive = std::weak_ptr<bool>(m_alive), operation, name, hash](Engine::HttpResult&& result) {
            if (alive.expired()) return;
            if (result.IsHttpError()) {
                operation->httpError = true;
                operation->responseCode = result.statusCode;
                operation->errorText = result.errorText;
            } else if (!result.Ok()) {
                operation->networkError = true;
                operation->responseCode = result.statusCode;
                operation->errorText = result.errorText;
            } else {
                std::string error;
                // Copied because FromBytes takes the body away, while the cache should receive the
                // bytes only once they have proved to be a valid bundle.
                const std::string body = result.body;
                operation->bundle = AssetBundle::FromBytes(name, std::move(result.body), error);
                if (operation->bundle) {
                    // The result is not needed: when storing fails, the bundle in memory is still
                    // used, and a later load downloads it again.
                    m_cache->Store(name, hash, body);
                } else {
                    Log::Error("[BundleManager] [LoadBundles] InternalError " + name + ": " + error);
                }
            }
            // Reached for success and for each kind of error, so waiting calls are told either
            // way. All fields have to be filled in before this.
            operation->Complete();
        });
    return operation;
}

// The one place that adds to the map and the list, which must hold the same bundles.
void BundleManager::OnBundleLoaded(const std::string& name, std::shared_ptr<AssetBundle> bundle) {
    if (IsBundleLoaded(name)) {
        Log::Error("[BundleManager] [OnBundleLoaded] Bundle is already loaded " + name);
        return;
    }
    m_loadingTimeTracker->BundleLoadingCompleted(name);
    // An entry exists only for downloads, so bundles from files or the cache are not timed.
    if (const auto it = m_loadingTiming.find(name); it != m_loadingTiming.end()) {
        const float seconds = GameTime() - it->second;
        m_loadingTiming.erase(it);
        LogLoaded(name, seconds);
    }
    m_loadedBundles[name] = bundle;
    // Appending keeps the loading order, which GetAssetOrNull depends on.
    m_loadedBundlesList.push_back(std::move(bundle));
}

// Logs each timed load, and sends the events only when the client config gives time limits.
void BundleManager::LogLoaded(const std::string& name, float seconds) {
    Log::InfoF("[BundleManager] [OnBundleLoaded] Loaded {0} time = {1}, {2}", name, seconds, CacheInfo());
    if (!m_clientConfig || m_clientConfig->quaityTimings.empty()) return;
    const auto& limits = m_clientConfig->quaityTimings;
    std::string timeClass = "more" + std::to_string(limits.back());
    // Takes the first limit above the time, so the limits must be ascending. With 5, 10 and 30, a
    // load of 7 s becomes "less10sec" and one of 30 s "more30".
    for (const int limit : limits) {
        if (seconds < static_cast<float>(limit)) {
            timeClass = "less" + std::to_string(limit) + "sec";
            break;
        }
    }
    const auto reachability =
        m_platform.reachability ? m_platform.reachability() : Util::NetworkReachability::NotReachable;
    const std::string event = "bundle_load:finish:" + std::string(Util::NetworkWord(reachability)) + ":" + timeClass +
                              ":" + TrimBundleName(name);
    if (m_services.sendDesignEvent) m_services.sendDesignEvent(event, 0.0F);
    // The comparison is strict: a load of exactly the last limit is classed as "more" but sends no
    // error event.
    if (seconds > static_cast<float>(limits.back()) && m_services.sendInfoErrorEvent) m_services.sendInfoErrorEvent(event);
}

// Keeps ASCII letters and digits, so no ":" from a name can mix with the separators of the event
// text. "ui/main_menu" becomes "uimainmenu".
std::string BundleManager::TrimBundleName(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) out += c;
    }
    return out;
}

// Sizes are in whole MiB, rounded down, so a cache with less than 1 MiB in it shows as 0.
std::string BundleManager::CacheInfo() const {
    if (!m_cache->Ready()) return "---";
    constexpr std::uint64_t kMiB = 1048576;
    return Engine::Format("Free={0} Occupied={1} max={2} valid={3}", m_cache->FreeBytes() / kMiB,
                          m_cache->OccupiedBytes() / kMiB, m_cache->MaximumBytes() / kMiB, BoolText(m_cache->Valid()));
}

// Empties the entire cache, not just the entries of `name`, so that the next attempt cannot pick
// up stored bytes.
void BundleManager::TryCleanCacheFor(const std::string& name) {
    Log::InfoF("[BundleManager] [TryCleanCacheFor] Trying clear cache , {0}, {1}", CacheInfo(),
               m_cache->CachedVersionCount(name));
    std::string error;
    if (!m_cache->ClearCache(error)) Log::Error("[BundleManager] [TryCleanCacheFor] cant clear cache " + error);
}

void BundleManager::ClearWholeCache() {
    if (!m_cache) return;
    std::string error;
    if (!m_cache->ClearCache(error)) Log::Error("[BundleManager] couldn't clear the bundle cache: " + error);
}

// ---- References and unloading ------------------------------------------------------------------

void BundleManager::SetRef(const std::string& name, int delta) {
    // The index operator creates a counter at 0 for a new name, so counters exist for bundles that
    // are still loading.
    int& count = m_refCounter[name];
    count += delta;
    Log::InfoF("[BundleManager] [SetRef] ref for {0} = {1}", name, count);
    if (count < 0) Log::Error("[BundleManager] [UnloadBundle] refCounter for bundle \"" + name + "\" < 0 ");
}

// Looks up without creating a counter, so asking for an unknown name does not make UnloadBundle
// treat it as known.
int BundleManager::RefCount(const std::string& name) const {
    const auto it = m_refCounter.find(name);
    return it == m_refCounter.end() ? 0 : it->second;
}

// Gives back one reference for the bundle and each of its dependencies, and removes those that
// reach zero unless they are protected.
void BundleManager::UnloadBundle(const std::string& name) {
    for (const auto& bundle : GetBundleDeps(name)) {
        // Checked first, since SetRef would create the missing counter and take it to -1.
        if (!m_refCounter.contains(bundle)) {
            Log::Error("[BundleManager] [UnloadBundle] Bundle \"" + bundle + "\" try unload but no index. decided not to unload");
            continue;
        }
        SetRef(bundle, -1);
        if (m_refCounter[bundle] > 0) continue;
        // A protected bundle stays loaded and keeps its counter at zero or below.
        if (m_dontUnloadBundles.contains(bundle)) {
            Log::Error("[BundleManager] [UnloadBundle] dontUnload " + bundle);
        } else {
            RemoveBundleImpl(bundle);
        }
    }
}

void BundleManager::RemoveBundleImpl(const std::string& name) {
    const auto count = m_refCounter.find(name);
    Log::Info("[BundleManager] [RemoveBundleImpl] " + name + "  refs=" +
              (count == m_refCounter.end() ? std::string("null") : std::to_string(count->second)));
    // Erased even when the bundle is not loaded, so a later load counts from zero again.
    if (count != m_refCounter.end()) m_refCounter.erase(count);
    const auto it = m_loadedBundles.find(name);
    if (it == m_loadedBundles.end()) return;
    // This reference keeps the bundle alive while it is taken out of the map and the list; Unload
    // comes last, when lookups no longer find it.
    auto bundle = it->second;
    m_loadedBundles.erase(it);
    std::erase(m_loadedBundlesList, bundle);
    // Without this, LoadBaseBundle would report success for a bundle that is unloaded.
    if (m_baseBundle == bundle) m_baseBundle.reset();
    bundle->Unload();
}

void BundleManager::DontUnload(const std::string& name) {
    Log::Info("[BundleManager] [DontUnload] " + name);
    // The reference is tied to the insertion, so repeated calls for a name add just one.
    if (m_dontUnloadBundles.insert(name).second) SetRef(name, +1);
}

void BundleManager::CanUnload(const std::string& name) {
    Log::Info("[BundleManager] [CanUnload]  " + name);
    // Gives the reference back only if the name was protected. Reaching zero here unloads nothing;
    // that is left to UnloadBundle.
    if (m_dontUnloadBundles.erase(name) > 0) SetRef(name, -1);
}

// Removes the loaded bundles whatever their counts, except those set to survive a restart, which
// keep their references and protection. The manifest is held separately and stays.
void BundleManager::Reset() {
    Log::Info("[BundleManager] Reset/ Loaded bundles:" + LoadedBundlesInfo());
    ++m_resetCount;
    // Names are copied first, because RemoveBundleImpl changes the list that is being read.
    std::vector<std::string> names;
    for (const auto& bundle : m_loadedBundlesList) names.push_back(bundle->Name());
    for (const auto& name : names) {
        if (m_dontReloadBundlesOnRestart.contains(name)) continue;
        RemoveBundleImpl(name);
        m_dontUnloadBundles.erase(name);
    }
}

// ---- Queries ---------------------------------------------------------------------------------

std::shared_ptr<Asset> BundleManager::GetAssetOrNull(std::string_view path, const AssetType& type) {
    // Searches from the newest bundle to the oldest, so when two hold the same path, the one
    // loaded last wins.
    for (auto it = m_loadedBundlesList.rbegin(); it != m_loadedBundlesList.rend(); ++it) {
        if (auto asset = (*it)->LoadAsset(path, type)) return asset;
    }
    return nullptr;
}

// The mean over operations still in process, or 1 when there are none. Finished ones drop out, so
// the value can step back: 1.0 and 0.5 give 0.75, and 0.5 once the first is removed.
float BundleManager::GetProgress() const {
    if (m_bundlesInProcess.empty()) return 1.0F;
    float total = 0;
    for (const auto& entry : m_bundlesInProcess) total += entry.second->Progress();
    return total / static_cast<float>(m_bundlesInProcess.size());
}

// Unlike GetProgress, finished operations stay in the mean until the call ends. An unknown or
// finished id gives 1.
float BundleManager::GetProgressByLoadingId(int loadingId) const {
    const auto it = m_loadingDict.find(loadingId);
    if (it == m_loadingDict.end() || it->second.empty()) return 1.0F;
    float total = 0;
    for (const auto& operation : it->second) total += operation->Progress();
    return total / static_cast<float>(it->second.size());
}

std::string BundleManager::LoadedBundlesInfo() const {
    std::string out;
    for (const auto& bundle : m_loadedBundlesList) {
        out += Engine::Format("{0}->{1} ", bundle->Name(), RefCount(bundle->Name()));
    }
    return out;
}

// The scale given is the one stored at construction; the external URL may contain another, since
// SetBundleParams computes its own.
Core::Sequence<Core::GameReportHeader> BundleManager::GameReportHeaders() const {
    return Core::Sequence<Core::GameReportHeader>::Of({{"Graphic Assets Scale", std::to_string(m_graphicsScale)},
                                                       {"External Bundles URL", m_externalBundlesUrl},
                                                       {"Loaded Bundles", LoadedBundlesInfo()}});
}

}  // namespace Varko::Framework::Bundles
