#pragma once
// The application's pause, resume and quit, as the session sees them.

#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace Varko::Core {

class GameContext;

/// On the persistent scene object "AppEvents" that the game context makes: on resume the server
/// link checks its session at once and the director notes the wake-up time; on quit the link
/// disconnects. Main thread only.
class AppEvents final : public Engine::Component {
public:
    AppEvents() = default;
    ~AppEvents() override;

    [[nodiscard]] static GameContext* ContextOrNull();

    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    Engine::SubscriptionId pauseSubscription = 0;
    Engine::SubscriptionId quitSubscription = 0;
};

}  // namespace Varko::Core
