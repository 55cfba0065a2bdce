#pragma once
// Handlers of the common buttons: external links, restarts and the exit request.

#include "core/views/framework/GameBehaviour.h"

namespace Varko::Util {

/// Opens the environment's community, support, privacy and terms links, and restarts the game.
class CommonButtonActions final : public Framework::GameBehaviour {
public:
    CommonButtonActions() = default;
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
class ExitGameRequest final : public Framework::GameBehaviour {
public:
    ExitGameRequest() = default;
    ENGINE_CLONEABLE(ExitGameRequest)

    void RequestToExitGame();
};

}  // namespace Varko::Util
