#pragma once
// The static entry of the client: its two start-up hooks, the one game context, the persistent
// host of frame-stepped routines, restart, panic and quit.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/GameOptions.h"
#include "game/GameRestartReason.h"
#include "engine/Input.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/GameObject.h"

namespace Engine {
class RoutineHost;
}
namespace BrisenKovald::Server {
class ItemOrBonus;
}
namespace Varko::BuildSystem {
class BuildManifest;
}
namespace Varko::Core {
class GameContext;
class ServicesConfig;
}
namespace Varko::Util {
class LoadingTimeTracker;
class StubBehaviour;
}

namespace Varko {

/// Never instantiated; every member is static and lives for the process.
///
/// Order of the first start: `Configure` (the executable, from its --config file) →
/// `OnBeforeFirstSceneLoad` (log observers, engine settings, build manifest, version suffix,
/// loading-time tracker, the context made and initialised) → the first scene loads →
/// `OnAfterFirstSceneLoad` (routine host, `LoadData`, platform start-up, `PostGDPR`, `Start`).
/// A restart reuses the context, the manifest and the routine host. Main thread only.
class Game final {
public:
    Game() = delete;

    static constexpr std::string_view GameConfigPath = "Assets/Configs/GameConfig.asset";
    static constexpr std::string_view JackpotTypesPath = "Assets/Varko/Jackpot/JackpotTypes.asset";
    static constexpr std::string_view CollectingConfigPath = "Assets/Varko/Collecting/Configs/CollectingConfig.asset";
    static constexpr std::string_view VarkoWheelConfigPath = "Assets/Varko/VarkoWheel/Configs/VarkoWheelConfig.asset";
    static constexpr std::string_view ShopConfigPath = "Assets/Varko/Shop/Configs/ShopConfig.asset";
    static constexpr std::string_view AudioConfigPath = "Assets/Varko/Audio/Configs/AudioConfig.asset";
    static constexpr std::string_view VibrationConfigPath = "Assets/Varko/Vibration/Configs/VibrationConfig.asset";
    static constexpr std::string_view TournamentLeaguesDescPath = "Assets/Configs/TournamentLeagues.asset";
    static constexpr std::string_view RateAppConfigPath = "Assets/Configs/RateAppConfig.asset";
    static constexpr std::string_view ContractOfferConfigPath =
        "Assets/Varko/ContractOffers/Configs/ContractOfferConfig.asset";
    static constexpr std::string_view CascadeOfferConfigPath =
        "Assets/Varko/CascadeOffers/Configs/CascadeOfferConfig.asset";

    // Set-up -------------------------------------------------------------------------------------
    /// The build's settings; call before `OnBeforeFirstSceneLoad`. Builds the three services
    /// records and makes the Android one active.
    static void Configure(GameOptions options);
    [[nodiscard]] static const GameOptions& Options();
    /// Capacity of the in-memory log: 10000 entries and 1000000 characters, 100000 and 10000000 in
    /// a debug build.
    [[nodiscard]] static std::int32_t MAX_LOG_BUFFER_ITEMS();
    [[nodiscard]] static std::int32_t MAX_LOG_BUFFER_CHARS();

    // Context, versions and records ----------------------------------------------------------------
    /// Throws `GamePanicException` while there is none.
    [[nodiscard]] static Core::GameContext& Context();
    [[nodiscard]] static Core::GameContext* ContextOrNull();
    /// Throws `GamePanicException` while none was read.
    [[nodiscard]] static const BuildSystem::BuildManifest& BuildManifest();
    [[nodiscard]] static const std::string& Version();
    [[nodiscard]] static const std::string& VersionSuffix();
    [[nodiscard]] static std::string VersionWithSuffix();
    /// Keeps the trimmed text; stores the text as given under "versionSuffix" and saves at once.
    static void SetVersionSuffix(const std::string& suffix);
    [[nodiscard]] static const GameStartupParams& StartupParams();
    [[nodiscard]] static const Framework::Bundles::BundleConfig& BundleConfig();
    [[nodiscard]] static const Core::ServicesConfig& ServicesConfig();
    [[nodiscard]] static const std::string& ServerSelectionUrl();
    [[nodiscard]] static Util::LoadingTimeTracker& LoadingTracker();
    static void Quit();

    // Routines and waits -------------------------------------------------------------------------
    /// On the persistent host "Game"; exists from `OnAfterFirstSceneLoad` on.
    static Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    static void StopRoutine(const Engine::RoutineHandle& handle);
    /// The persistent host, or null before `OnAfterFirstSceneLoad`.
    [[nodiscard]] static Engine::RoutineHost* RoutineHostOrNull();
    /// On a scene object of its own (kept across loads), destroyed when the routine ends; survives
    /// the stopping of the persistent host's routines and the reload of the first scene.
    static Engine::RoutineHandle StartIsolatedRoutine(Engine::Routine routine);
    /// The wait operations throw std::invalid_argument naming "callback" or "task" when missing.
    static void WaitForSecondsGametime(double seconds, std::function<void()> callback);
    static void WaitForSecondsRealtime(double seconds, std::function<void()> callback);
    static void WaitForEndOfFrame(std::function<void()> callback);
    static void WaitNextFrame(std::function<void()> callback);
    static void WaitForTask(const Engine::Task<void>* task, std::function<void()> callback);
    /// A task that completes when the completion callback handed to `start` runs; a throwing
    /// `start` fails the task instead.
    static Engine::Task<void> WaitForCallback(const std::function<void(std::function<void()>)>& start);
    template <typename T>
    static Engine::Task<T> WaitForCallback(const std::function<void(std::function<void(T)>)>& start) {
        Engine::TaskCompletionSource<T> source;
        try {
            start([source](T value) mutable { source.TrySetResult(std::move(value)); });
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
        return source.GetTask();
    }

    // Restart, panic, hooks -----------------------------------------------------------------------
    /// At the end of this frame: `GameContext::Restart` with the reset hook (stops the persistent
    /// host's routines, kills every tween, records the restart and its reason).
    static void Restart(GameRestartReason reason);
    /// The panic pop-up with the message (an error line when that is impossible).
    static void OnPanic(const std::string& message);
    static void OnBeforeFirstSceneLoad();
    /// Asynchronous; nothing awaits it: a failure reaches the log as an exception entry.
    static Engine::Task<void> OnAfterFirstSceneLoad();

    // Scene utilities and bits ---------------------------------------------------------------------
    [[nodiscard]] static std::string GetLocationIconPath(std::string_view name);
    [[nodiscard]] static std::string GetLocationConfigPath(std::string_view name);
    [[nodiscard]] static std::string GetFieldItemSetPath(std::string_view name);
    /// The HUD object a reward of this kind flies to, found by tag; the level avatar for a bonus,
    /// a missing argument or a missing object; none when the avatar is missing too.
    [[nodiscard]] static Engine::GameObject* GetPlaceForBonusOrNull(const BrisenKovald::Server::ItemOrBonus* itemOrBonus);
    static constexpr std::string_view LevelAvatarTag = "Varko/UI/LevelAvatar";

    static void SetLayerRecursive(Engine::GameObject& root, int layer);
    /// An unknown layer name changes nothing (with an error entry).
    static void SetLayerRecursive(Engine::GameObject& root, std::string_view layerName);
    static void ChangeLayerRecursive(Engine::GameObject& root, int from, int to);
    static void ChangeLayerRecursive(Engine::GameObject& root, std::string_view from, std::string_view to);
    /// Sprite and particle renderers on the sorting layer `from` move to `to`.
    static void ChangeSortingLayerRecursive(Engine::GameObject& root, std::string_view from, std::string_view to);
    /// Sprite and particle renderers and world-space texts get the sorting layer and order.
    static void SetSortingLayerAndOrderRecursive(Engine::GameObject& root, std::string_view layer, int order);

    template <typename T>
    static T* AddComponent(Engine::GameObject& object, Engine::HideFlags hideFlags) {
        return object.AddComponentWithFlags<T>(hideFlags);
    }
    static Engine::GameObject* MakeSceneObject(std::string name, const std::function<void(Engine::GameObject&)>& init);
    /// Makes the object and returns what `init` returns.
    template <typename Init>
    static auto MakeSceneObject(std::string name, Init&& init)
        requires(!std::is_void_v<std::invoke_result_t<Init, Engine::GameObject&>>)
    {
        Engine::GameObject* object = Engine::GameObject::Create(std::move(name));
        return std::forward<Init>(init)(*object);
    }
    /// A new data asset of type T, handed to `init` first.
    template <typename T>
    static std::shared_ptr<T> MakeDataAsset(const std::function<void(T&)>& init) {
        auto asset = std::make_shared<T>();
        if (init) init(*asset);
        return asset;
    }
    static Engine::EventTrigger* AddPointerTrigger(Engine::GameObject& target, std::vector<Engine::EventTrigger::Entry> entries);
    static Engine::EventTrigger* AddPointerTrigger(Engine::GameObject& target, Engine::HideFlags hideFlags,
                                                   std::vector<Engine::EventTrigger::Entry> entries);
    static void AddPointerTriggerEntry(Engine::EventTrigger& trigger, Engine::EventTrigger::Entry entry);
    /// An entry whose handler calls `action`, ignoring the event data.
    [[nodiscard]] static Engine::EventTrigger::Entry CreatePointerTriggerEntry(Engine::EventTriggerType type,
                                                                             std::function<void()> action);
    /// The smallest power of two not below x (1 ≤ x ≤ 2^30); 0 gives 0.
    [[nodiscard]] static std::uint32_t NextPot(std::uint32_t x);
    /// Bit (index modulo 32).
    [[nodiscard]] static bool TestBitSet(std::uint32_t bits, std::int32_t index);
    [[nodiscard]] static bool GetKey(std::initializer_list<Engine::KeyCode> keys);

    /// Ends the process state: the context, the routine host, the observers (tests, shutdown).
    /// Call it once the entity world that holds the context's systems and the player are gone.
    static void Shutdown();
};

}  // namespace Varko
