#pragma once
// Handlers of the common buttons: external links, restarts and the exit request.

#include "engine/scene/Component.h"

namespace Varko::Util {

/// Opens the environment's community, support, privacy and terms links, and restarts the game.
class CommonButtonActions final : public Engine::Component {
public:
    ENGINE_CLONEABLE(CommonButtonActions)

    void OnCommunityButton();
    void OnSupportButton();
    void OnPrivacyButton();
    void OnTermsButton();
    /// `Game.Restart(Cheat)`.
    void GameRestartByCheat();
    /// `Game.Restart(Reconnect)`.
    void GameRestartByReconnect();
};

/// Asks whether to leave the game; a YES quits the application, any other answer does nothing.
class ExitGameRequest final : public Engine::Component {
public:
    ENGINE_CLONEABLE(ExitGameRequest)

    void RequestToExitGame();
};

}  // namespace Varko::Util
