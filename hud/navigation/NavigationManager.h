#pragma once
// What fills the screen behind the HUD and the pop-ups: a stack of full-screen contents changed
// behind the curtain, one transition at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/features/IScreenNavigation.h"
#include "core/features/LeaderboardId.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
class RoutineHost;
}
namespace Varko::Core {
class ConfigManager;
class Counters;
class PopUpFactory;
}
namespace Varko::Features {
class IActionAttack;
class IActionRaid;
class IBanditScreens;
class ICompetitionTop;
class ITournamentState;
}
namespace Varko::Framework {
class ILocationProgress;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}
namespace Varko::Util {
class AvatarPreloader;
class IAvatarImages;
class IAvatarUserDirectory;
}

namespace Varko::Navigation {

struct NavigationCommand;

/// Owns the stack of full-screen contents whose root is the global map; the top one is the only
/// active one. Every change of the visible content is a transition: the guard is set, touches are
/// blocked and `NumNavigationTasks` is raised; the curtain closes; the body runs (bundles load
/// first, behind the closed curtain); one frame passes; the curtain opens; then all three are
/// undone. A request made during a transition is rejected with an error line and an empty handle,
/// which every caller that waits on it accepts.
///
/// A content's bundles are held until its entry is reclaimed (back, home, switch, reset), which
/// unloads them. A transition parked for ever (network failure) or ended by an exception keeps
/// the guard and the counter until the restart's `Reset` and counter reset clear them.
///
/// Made once by the game context; `Init`, `PostInit` (base bundle loaded), requests, `Reset` on
/// restart. Transitions run on the persistent routine host. Main thread only.
class NavigationManager final : public Features::IScreenNavigation {
public:
    /// The persistent routine host, or null while there is none.
    using RoutineHostProvider = std::function<Engine::RoutineHost*()>;
    /// Releases one content: destroys its root object (which may be null or gone) and unloads
    /// its bundles.
    using ReclaimFunc = std::function<void(Engine::GameObject* contentObject)>;

    struct ContentStackEntry {
        Engine::Ref<Engine::GameObject> contentObject;
        ReclaimFunc reclaimFunc;

        /// Deactivates the root object.
        void Suspend() const;
        /// Activates the root object.
        void Restore() const;
        void Reclaim() const;
    };

    /// The body of a transition that runs as a routine of its own.
    struct RoutineBody {
        std::function<Engine::Routine()> make;
    };

    static constexpr const char* TOUCH_BLOCKER_TEMPLATE = "Assets/Varko/_Common/Templates/TouchBlocker.prefab";
    static constexpr const char* GLOBAL_MAP_TEMPLATE = "Assets/Varko/GlobalMap/Templates/GlobalMap.prefab";
    static constexpr const char* LOCATION_BUILD_TEMPLATE = "Assets/Varko/LocationModes/LocationBuildNew.prefab";
    static constexpr const char* LOCATION_ATTACK_TEMPLATE = "Assets/Varko/LocationModes/LocationAttack.prefab";
    static constexpr const char* LOCATION_RAID_TEMPLATE = "Assets/Varko/LocationModes/LocationRaid.prefab";
    static constexpr const char* SPLASH_TAG = "Varko/Splash";
    /// Seconds an avatar preloader of the tournament and competition screens waits at most.
    static constexpr float AVATAR_WAIT_SECONDS = 30.0F;

    NavigationManager(RoutineHostProvider routineHost, Util::IAvatarImages& avatarImages);
    ~NavigationManager();
    NavigationManager(const NavigationManager&) = delete;
    NavigationManager& operator=(const NavigationManager&) = delete;

    // Life cycle ---------------------------------------------------------------------------------
    /// Keeps the collaborators (they outlive the manager) and makes the empty stack.
    void Init(Core::Counters& counters, Framework::Bundles::BundleManager& bundleManager,
              Core::ConfigManager& configManager, Framework::ILocationProgress& locationManager,
              Core::PopUpFactory& popUpFactory, Features::IActionAttack& attack, Features::IActionRaid& raid,
              Features::ITournamentState& tournament, Features::ICompetitionTop& competitionManager,
              Util::IAvatarUserDirectory& userInfoManager, Features::IBanditScreens& banditManager);
    /// Instantiates the touch blocker from the loaded bundles, inactive, kept across scene loads
    /// so that transitions after a restart block touches too. Without its template (error line)
    /// transitions run without one.
    void PostInit();
    /// Clears the guard and reclaims every content (which unloads their bundles).
    void Reset();

    // Requests: the started transition's handle, or empty when rejected --------------------------
    /// Replaces every content (and the splash object) by a fresh global map.
    Engine::RoutineHandle NavigateHome() override;
    /// Leaves the top content; with one content or none a global map is pushed.
    Engine::RoutineHandle NavigateBack() override;
    /// Pushes a content built by the caller. Throws std::invalid_argument ("command") for a
    /// command without `Content`, before anything else happens.
    Engine::RoutineHandle Navigate(const NavigationCommand& command);

    // Targets
    Engine::RoutineHandle NavigateToBandit() override;
    Engine::RoutineHandle NavigateToField();
    /// A new attack is pushed; otherwise it replaces the top content (the previous attack).
    Engine::RoutineHandle NavigateToAttack(bool newAttack) override;
    Engine::RoutineHandle NavigateToRaid();
    Engine::RoutineHandle NavigateToCollecting(bool resumption);
    Engine::RoutineHandle NavigateToAchievements() override;
    Engine::RoutineHandle NavigateToPyramid() override;
    Engine::RoutineHandle NavigateToPyramidInvite();
    Engine::RoutineHandle NavigateToShuffle() override;
    Engine::RoutineHandle NavigateToLeaderboard(std::vector<Features::LeaderboardId> leaderboardIds) override;
    /// Empty also when one of the tournament pop-ups opens instead.
    Engine::RoutineHandle NavigateToTournament() override;
    /// Empty also when the competition is not active.
    Engine::RoutineHandle NavigateToCompetitionTop() override;

    // Stack and transition operations --------------------------------------------------------------
    void PushContent(Engine::GameObject* contentObject, ReclaimFunc reclaimFunc);
    /// False (and no change) with an empty stack, or with one entry unless `popLast`.
    bool PopContent(bool popLast);
    void SwitchContent(Engine::GameObject* contentObject, ReclaimFunc reclaimFunc);
    void ReclaimContent();
    void PushGlobalMapContent();

    Engine::Routine DoBehindCurtainRoutine(std::function<void()> body);
    Engine::Routine DoBehindCurtainRoutine(RoutineBody body);
    /// Closes (true) or opens (false) the curtain found by its tag; ends at once without one.
    static Engine::Routine SetCurtainStateRoutine(bool state);
    /// Loads the bundles; a network failure alone shows the reconnect pop-up and parks for ever,
    /// any other failure throws `GamePanicException`.
    Engine::Routine LoadAssetBundleRoutine(std::vector<std::string> names);

    // Observations ----------------------------------------------------------------------------------
    [[nodiscard]] const std::vector<ContentStackEntry>& ContentStack() const { return contentStack; }
    [[nodiscard]] bool NavigationGuard() const { return navigationGuard; }
    [[nodiscard]] Engine::GameObject* TouchBlockerOrNull() const { return touchBlocker.Get(); }

private:
    /// Logs the rejection line as an error while a transition runs.
    [[nodiscard]] bool Rejected(std::string_view rejectionLine) const;
    Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    Engine::Routine BehindCurtain(std::function<void()> body, RoutineBody routineBody);
    /// The routine of a target that loads one bundle and pushes (or switches in) its content.
    Engine::Routine BundleContentRoutine(std::string bundle, std::function<Engine::GameObject*()> build, bool push);
    Engine::Routine CommandRoutine(NavigationCommand command);
    /// A copy of the template that the loaded bundles reference at `path`; throws
    /// `AssetNotFoundException` when there is none.
    Engine::GameObject* InstantiateBundleTemplate(std::string_view path);
    /// A location-mode screen with the named location's field.
    Engine::GameObject* InstantiateLocationMode(std::string_view templatePath, const std::string& locationName);
    /// A copy of a screen template of the game configuration; throws when the field names none.
    Engine::GameObject* InstantiateConfigScreen(std::string_view field);
    /// Destroys the root object, then unloads the bundles in order, then calls `then`.
    [[nodiscard]] ReclaimFunc DestroyAndUnload(std::vector<std::string> bundles, std::function<void()> then = {});
    void PreloadAvatars(const std::vector<std::int64_t>& userIds);

    std::function<Engine::RoutineHost*()> routineHost;
    Util::IAvatarImages& avatarImages;

    bool navigationGuard = false;
    Core::Counters* counters = nullptr;
    Framework::Bundles::BundleManager* bundleManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Framework::ILocationProgress* locationManager = nullptr;
    Features::IBanditScreens* banditManager = nullptr;
    Core::PopUpFactory* popUpFactory = nullptr;
    Util::IAvatarUserDirectory* userInfoManager = nullptr;
    Features::IActionAttack* attack = nullptr;
    Features::IActionRaid* raid = nullptr;
    Features::ITournamentState* tournament = nullptr;
    Features::ICompetitionTop* competitionManager = nullptr;
    std::vector<ContentStackEntry> contentStack;
    Engine::Ref<Engine::GameObject> touchBlocker;
    /// Kept until they complete (each waits at most `AVATAR_WAIT_SECONDS`).
    std::vector<std::unique_ptr<Util::AvatarPreloader>> avatarPreloaders;
};

}  // namespace Varko::Navigation
