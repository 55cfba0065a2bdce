#pragma once
// The prize wheel's controller: its actor, its configuration asset and the screens it opens.

#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "minigames/varkowheel/VarkoWheelActor.h"

namespace Engine {
class GameObject;
class RoutineHost;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class ActionQueue;
class Timers;
}
namespace Varko::Features {
class IHints;
}
namespace Varko::Framework::Bundles {
class IAssetProvider;
}

namespace Varko::VarkoWheel {

namespace Settings {
class VarkoWheelConfig;
}

/// Made once by the game context (row 40) and kept for the run; it has no restart hook: the
/// chain is rebuilt by every shared configuration and the wheel item's removal clears the rest.
/// Without the configuration asset in the loaded bundles nothing opens, silently, and the asset
/// is looked up again at the next request. Main thread only.
class VarkoWheelController final {
public:
    using RoutineHostProvider = std::function<Engine::RoutineHost*()>;
    /// The hint whose pop-up comes before the wheel.
    static constexpr const char* HINT_KEY = "varkoWheel";
    /// The configuration asset's project path.
    static constexpr const char* PATH = "Assets/Varko/VarkoWheel/Configs/VarkoWheelConfig.asset";

    /// Makes the actor (which registers its handlers). `routineHost` gives the persistent host
    /// of the wait for the hint pop-up (none: the wheel opens at once after it).
    VarkoWheelController(::Varko::Client::ServerClient& client, Framework::Bundles::IAssetProvider& bundleManager,
                         Core::Timers& timers, Core::ActionQueue& actionQueue, Features::IHints& hintManager,
                         RoutineHostProvider routineHost = {});
    ~VarkoWheelController();
    VarkoWheelController(const VarkoWheelController&) = delete;
    VarkoWheelController& operator=(const VarkoWheelController&) = delete;

    [[nodiscard]] VarkoWheelActor& Actor() { return actor; }
    [[nodiscard]] const VarkoWheelActor& Actor() const { return actor; }
    [[nodiscard]] Features::IHints& Hints() { return hintManager; }

    /// The configuration asset, kept once found.
    [[nodiscard]] std::shared_ptr<Settings::VarkoWheelConfig> GetConfigOrNull();
    /// The hint pop-up first while the hint "varkoWheel" shows, then the wheel.
    void ShowVarkoWheel();
    [[nodiscard]] Engine::GameObject* ShowVarkoWheelHintPopup();
    /// The wheel screen, followed until it is destroyed (a second request follows the newer
    /// screen only).
    Engine::GameObject* ShowVarkoWheelRaw();
    [[nodiscard]] Engine::GameObject* ShowVarkoWheelRulesPopup();
    /// The open wheel screen, or none.
    [[nodiscard]] Engine::GameObject* VarkoWheelOrNull() const { return varkoWheel.Get(); }

private:

    Framework::Bundles::IAssetProvider& bundleManager;
    Features::IHints& hintManager;
    VarkoWheelActor actor;
    std::shared_ptr<Settings::VarkoWheelConfig> config;
    Engine::Ref<Engine::GameObject> varkoWheel;
    RoutineHostProvider routineHost;
    /// Read by a pending wait for the hint pop-up: the controller went.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::VarkoWheel
