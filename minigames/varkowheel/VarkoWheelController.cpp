/*
 * Opens the wheel's screens from templates named by a configuration asset and owns the actor
 * behind them. ShowVarkoWheel puts the hint first: when the hint is active it shows the hint
 * pop-up and leaves a routine to open the wheel after it. That routine and the controller share
 * the alive flag, because the controller may go while the routine still waits.
 */
#include "minigames/varkowheel/VarkoWheelController.h"

#include "assets/bundles/IAssetProvider.h"
#include "core/features/IHints.h"
#include "engine/Log.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/GameObject.h"
#include "minigames/varkowheel/VarkoWheelConfig.h"

namespace Varko::VarkoWheel {

VarkoWheelController::VarkoWheelController(::Varko::Client::ServerClient& client,
                                           Framework::Bundles::IAssetProvider& bundleManager, Core::Timers& timers,
                                           Core::ActionQueue& /*actionQueue*/, Features::IHints& hintManager,
                                           RoutineHostProvider routineHost)
    : bundleManager(bundleManager), hintManager(hintManager), actor(client, timers), routineHost(std::move(routineHost)) {}

// The flag lives on through the routine's own shared pointer, so a waiting routine can read it
// after the controller is gone.
VarkoWheelController::~VarkoWheelController() { *alive = false; }

std::shared_ptr<Settings::VarkoWheelConfig> VarkoWheelController::GetConfigOrNull() {
    if (!config) {
        // A null result is not remembered, so the next call looks again; an asset of another type
        // also ends as null through the cast.
        config = std::dynamic_pointer_cast<Settings::VarkoWheelConfig>(
            bundleManager.GetAssetOrNull(PATH, Settings::VarkoWheelConfig::Type()));
    }
    return config;
}

namespace {
Engine::GameObject* InstantiateOrNull(Engine::GameObject* original) {
    return original != nullptr ? Engine::Object::Instantiate(*original) : nullptr;
}

/// Waits while the hint pop-up is there and shown, then opens the wheel.
Engine::Routine WaitForHintThenShow(Engine::Ref<Engine::GameObject> popup, VarkoWheelController* controller,
                                    std::shared_ptr<bool> alive) {
    // A loop rather than a condition wait: the compiler releases a reference captured by a
    // lambda in a co_await expression twice.
    while (popup.Get() != nullptr && popup->ActiveInHierarchy()) co_await Engine::NextFrame();
    // The flag is tested before the controller pointer is used, since the wait can span many
    // frames.
    if (*alive) controller->ShowVarkoWheelRaw();
}
}  // namespace

void VarkoWheelController::ShowVarkoWheel() {
    if (!hintManager.CheckHintActive(HINT_KEY)) {
        ShowVarkoWheelRaw();
        return;
    }
    Engine::GameObject* popup = ShowVarkoWheelHintPopup();
    // The provider may be empty, and calling an empty std::function throws, hence the test.
    Engine::RoutineHost* host = routineHost ? routineHost() : nullptr;
    if (popup == nullptr || host == nullptr) {
        // Nothing to wait for (or nothing to wait on): the wheel opens at once.
        ShowVarkoWheelRaw();
        return;
    }
    host->StartRoutine(WaitForHintThenShow(popup, this, alive));
}

Engine::GameObject* VarkoWheelController::ShowVarkoWheelHintPopup() {
    const auto found = GetConfigOrNull();
    return found ? InstantiateOrNull(found->VarkoWheelHintPopupTemplate()) : nullptr;
}

Engine::GameObject* VarkoWheelController::ShowVarkoWheelRaw() {
    const auto found = GetConfigOrNull();
    if (!found) return nullptr;
    Engine::GameObject* screen = InstantiateOrNull(found->VarkoWheelTemplate());
    // A failed instantiation leaves the reference to an earlier screen as it was.
    if (screen != nullptr) varkoWheel = screen;
    return screen;
}

Engine::GameObject* VarkoWheelController::ShowVarkoWheelRulesPopup() {
    const auto found = GetConfigOrNull();
    return found ? InstantiateOrNull(found->VarkoWheelRulesPopupTemplate()) : nullptr;
}

}  // namespace Varko::VarkoWheel
